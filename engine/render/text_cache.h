// Rendered text, rasterised once per (lines, font, pixel size, line height, alignment)
// to a white texture that is tinted at draw time, and never again while unchanged.
// `rasterizations()` counts real rasterisations (tests and the scroll benchmark read it).
#pragma once

#include "engine/render/font.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextRasterRequest {
  std::vector<std::string> lines;
  FontStyle style = FontStyle::Regular;
  int pixelSize = 44;
  float lineHeight = 59.4f;  // pixels
  HorizontalAlign align = HorizontalAlign::Left;
};

struct RasterText {
  std::shared_ptr<Texture> texture;  // null when there is nothing to draw
  // The line block inside the texture, in pixels: it starts `top` rows down and is
  // `blockHeight` tall (glyphs may reach a little above and below it).
  float top = 0;
  float blockHeight = 0;
};

class TextCache {
 public:
  static std::shared_ptr<const RasterText> Get(const TextRasterRequest& request);
  static long long rasterizations();
  static size_t size();
  enum class TrimMode {
    Idle,        // entries nobody holds, down to half the soft limit
    Everything,  // every entry (the renderer they belong to goes)
  };
  static void Trim(TrimMode mode = TrimMode::Idle);
};

}  // namespace engine
