#include "widgets/picture_corners.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chatgame {

namespace {
constexpr int kRadius = 20;
constexpr int kSize = kRadius * 2 + 4;

// Coverage of the outside of a rounded square of side kSize and radius kRadius, 4×4 samples
// a pixel so the edge is smooth.
float outsideCoverage(int px, int py) {
  int outside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      float x = float(px) + (float(sx) + 0.5f) / 4.0f;
      float y = float(py) + (float(sy) + 0.5f) / 4.0f;
      float cx = std::clamp(x, float(kRadius), float(kSize - kRadius));
      float cy = std::clamp(y, float(kRadius), float(kSize - kRadius));
      float dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy > float(kRadius * kRadius)) ++outside;
    }
  return float(outside) / 16.0f;
}
}  // namespace

std::shared_ptr<engine::Sprite> PictureCornerSprite() {
  static std::shared_ptr<engine::Sprite> sprite = [] {
    std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        uint8_t* p = &rgba[(size_t(y) * kSize + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = uint8_t(std::lround(outsideCoverage(x, y) * 255.0f));
      }
    // Kept on the CPU too: a display reopened later (tests) uploads it again.
    auto texture = engine::Texture::FromPixels(kSize, kSize, rgba, "chat_picture_corners", engine::KeepPixels::Yes);
    float b = float(kRadius);
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, {b, b, b, b}, "chat_picture_corners");
  }();
  return sprite;
}

}  // namespace chatgame
