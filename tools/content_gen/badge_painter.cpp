// Badge: soft shadow, gradient disc, white rim and inner disc, motif.
#include "tools/content_gen/badge_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {

Canvas PaintClassIcon(const ClassIconEntry& entry) {
  Canvas c(kClassIconSize, kClassIconSize);
  // Puts the origin at the centre with 100 units across the icon: at scale 1.2, radius 47 is 56.4
  // of the 60 pixels available.
  TransformScope scope(c, Transform{{kClassIconSize * 0.5f, kClassIconSize * 0.5f}, kClassIconSize / 100.0f, 0});
  c.Fill(Circle({0, 3}, 45), WithAlpha(Darken(entry.color, 0.3f), 0.35f), {3, 1});
  // Later discs cover earlier ones, so the order matters: radius 47 under 43 leaves a white rim 4
  // units wide.
  c.Fill(Circle({0, 0}, 47), style::kWhite);
  c.Fill(Circle({0, 0}, 43), Paint::Linear({-30, -40}, Lighten(entry.color, 0.35f), {30, 40}, entry.color));
  c.Fill(Circle({0, 0}, 35), WithAlpha(style::kWhite, 0.92f));
  TransformScope inner(c, Transform{{0, 1}, 0.58f, 0});
  DrawMotif(c, entry.motif);
  return c;
}

}  // namespace content_gen
