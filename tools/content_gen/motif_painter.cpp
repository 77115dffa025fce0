// The motif table and the neutral fallback drawing.
#include "tools/content_gen/motif_painter.h"

#include <cstring>

#include "tools/content_gen/motif_kit.h"

namespace content_gen {

const std::vector<MotifEntry>& MotifTable() {
  static const std::vector<MotifEntry> table = [] {
    std::vector<MotifEntry> t;
    AddAnimalMotifs(t);
    AddFoodMotifs(t);
    AddNatureMotifs(t);
    AddThingMotifs(t);
    AddPlantMotifs(t);
    AddKeepsakeMotifs(t);
    return t;
  }();
  return table;
}

void DrawNeutralMotif(Canvas& c) {
  // Three soft overlapping bubbles and a sparkle: pleasant, says nothing.
  c.Fill(Circle({-12, 6}, 26), WithAlpha(style::kPink, 0.85f));
  c.Fill(Circle({14, -4}, 22), WithAlpha(style::kLavender, 0.85f));
  c.Fill(Circle({8, 22}, 18), WithAlpha(style::kMint, 0.85f));
  c.Fill(kit::Sparkle({-22, -26}, 9), style::kWhite);
}

bool DrawMotif(Canvas& canvas, const std::string& name) {
  for (const MotifEntry& e : MotifTable()) {
    if (name == e.name) {
      e.draw(canvas);
      return true;
    }
  }
  DrawNeutralMotif(canvas);
  return false;
}

}  // namespace content_gen
