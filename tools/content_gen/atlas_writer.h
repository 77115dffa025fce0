// Sprite sheets: packs pictures into one PNG and writes the JSON beside it with
// each sprite's rect, pivot, 9-slice border and pixels per unit, in the order given.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content_gen/canvas.h"

namespace content_gen {

struct AtlasSprite {
  std::string name;
  Canvas image;
  std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top; all 0 = not sliced
  std::array<float, 2> pivot{0.5f, 0.5f};
};

struct AtlasRect {
  int x, y, w, h;
};

struct AtlasLayout {
  int width = 0, height = 0;
  std::vector<AtlasRect> rects;  // same order as the input
};

// Shelf packing, tallest first; 2 px of transparent padding around every sprite.
AtlasLayout PackAtlas(const std::vector<std::pair<int, int>>& sizes, int maxWidth);

// Writes <folder>/<atlasName>.png and .json. Returns an error text or "".
std::string WriteAtlas(const std::string& atlasName, const std::vector<AtlasSprite>& sprites,
                       const std::filesystem::path& folder);

}  // namespace content_gen
