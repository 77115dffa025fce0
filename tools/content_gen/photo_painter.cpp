// Scene, then a row of framed portraits with name tags.
#include "tools/content_gen/photo_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/picture_palette.h"
#include "tools/content_gen/portrait_painter.h"
#include "tools/content_gen/rng.h"
#include "tools/content_gen/scene_painter.h"

namespace content_gen {
namespace {

// Paints a group photo from back to front: the scene first, then for each member a shadowed frame,
// the portrait over it and a name tag. Sizes are worked out once from the number of members, so
// the row stays centred. Members past the limit are left out.
constexpr size_t kMaxMembers = 5;

// Takes the first UTF-8 character, reading its byte length from the lead byte: 0xE9 means three.
// An invalid lead counts as one byte, and a cut-off character yields the bytes that are there.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  unsigned char lead = static_cast<unsigned char>(text[0]);
  size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  return text.substr(0, std::min(len, text.size()));
}

}  // namespace

Canvas PaintPhoto(const PhotoEntry& entry, const Catalog& catalog, TextPainter& text) {
  Canvas c(kPhotoWidth, kPhotoHeight);
  c.Clear(style::kBackground);
  const std::string palette = entry.scene == "firework" || entry.scene == "stars" ? "night" : "pastel";
  {
    // Scale 4 makes the scene 150 by 100 units; the block ends the scope so that the portraits are
    // placed in pixels.
    TransformScope scope(c, Transform{{0, 0}, kPhotoHeight / 100.0f, 0});
    DrawScene(c, entry.scene, 100.0f * kPhotoWidth / kPhotoHeight, PaletteByName(palette), HashText(entry.name));
  }
  const size_t n = std::min(entry.members.size(), kMaxMembers);
  if (n == 0) return c;
  const float gap = 18;
  // Three members hit the 150 cap; five get (560 - 72) / 5 = 97.6 each. The early return above
  // keeps n from being zero here.
  const float size = std::min(150.0f, (kPhotoWidth - 40 - gap * (n - 1)) / static_cast<float>(n));
  const float total = size * n + gap * (n - 1);
  const float top = kPhotoHeight * 0.5f - size * 0.5f - 6;
  for (size_t i = 0; i < n; ++i) {
    const std::string& name = entry.members[i];
    const PortraitEntry* p = catalog.FindPortrait(name);
    // A name not in the catalog still gets a portrait, seeded from the name itself and with its
    // first character as the initial.
    PortraitLook look = p ? PortraitLook{p->FaceSeed(), p->color, p->initial, p->motif, p->traits}
                          : PortraitLook{name, Hex(0xC9C3D6), FirstCharacter(name), "", {}};
    float x = (kPhotoWidth - total) * 0.5f + i * (size + gap);
    // Slight alternating tilt of the white frames makes the row feel like snapshots.
    float tilt = 0;
    Vec centre{x + size * 0.5f, top + size * 0.5f};
    ShapeRef frame = RoundRect(centre, size * 0.5f + 7, size * 0.5f + 7, size * 0.2f, tilt);
    c.Shadow(frame, {0, 6}, 8, WithAlpha(style::kText, 0.28f));
    c.Fill(frame, style::kWhite);
    DrawPortraitInto(c, look, text, static_cast<int>(size), {x, top});
    const float tagY = top + size + 28;
    const float tagHalf = std::min(size * 0.5f + 4, 70.0f);
    c.Fill(RoundRect({centre.x, tagY}, tagHalf, 17, 17), WithAlpha(style::kWhite, 0.92f));
    text.DrawCentered(c, name, {centre.x, tagY}, 22, tagHalf * 2 - 12, style::kText);
  }
  return c;
}

}  // namespace content_gen
