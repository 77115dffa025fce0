// Palette values: soft, low-contrast pastels so subjects stand out.
#include "tools/content_gen/picture_palette.h"

namespace content_gen {

// Looks a palette up by exact, case-sensitive name and returns it by value. The colours are
// positional, in the order top, bottom, glow, dots, ground, so swapping two still compiles.
PicturePalette PaletteByName(const std::string& name) {
  if (name == "warm") return {Hex(0xFFE6D6), Hex(0xFFC9C9), Hex(0xFFF6E8), Hex(0xFFFFFF, 0.55f), Hex(0xF3B3A6), false};
  if (name == "cool") return {Hex(0xDDF1FF), Hex(0xC9DDFB), Hex(0xF3FBFF), Hex(0xFFFFFF, 0.6f), Hex(0xA9C4EC), false};
  // The one palette with the night flag set, which makes the picture painter dim its dots and tint
  // its sparkles.
  if (name == "night") return {Hex(0x2C2E5E), Hex(0x54437E), Hex(0x6B5FA8, 0.7f), Hex(0xFFE9A8, 0.8f), Hex(0x3B3566), true};
  if (name == "spring") return {Hex(0xE6F8E3), Hex(0xFFF4D4), Hex(0xFFFFF2), Hex(0xFFFFFF, 0.6f), Hex(0xB5E3A6), false};
  if (name == "autumn") return {Hex(0xFFE9CC), Hex(0xF6C8A4), Hex(0xFFF6E6), Hex(0xFFFFFF, 0.5f), Hex(0xE6A77D), false};
  return {Hex(0xF4E9FF), Hex(0xFFE0EC), Hex(0xFFF8FC), Hex(0xFFFFFF, 0.6f), Hex(0xDCC6EE), false};
}

}  // namespace content_gen
