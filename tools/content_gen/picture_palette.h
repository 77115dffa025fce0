// The six picture palettes: a sky/backdrop gradient and the accents drawn over it.
#pragma once

#include <string>

#include "tools/content_gen/color.h"

namespace content_gen {

struct PicturePalette {
  Rgba top, bottom;  // backdrop gradient
  Rgba glow;         // soft light behind the subject
  Rgba dots;         // floating decorations
  Rgba ground;       // hills and ground shadows
  bool night = false;
};

// Unknown names give "pastel".
PicturePalette PaletteByName(const std::string& name);

}  // namespace content_gen
