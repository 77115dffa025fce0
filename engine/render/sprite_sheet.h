// Sprite sheets: a PNG and a JSON of named rects beside it, loaded in sheet order.
//
//   { "texture": "main_atlas.png",
//     "sprites": [ { "name": "ui_round_24", "x": 0, "y": 0, "w": 96, "h": 96,
//                    "pivot": [0.5, 0.5], "border": [28, 28, 28, 28], "ppu": 100 } ] }
//
// x, y are pixels from the PNG's top-left; border = left, bottom, right, top (absent: not
// sliced); pivot 0..1 from the bottom-left. Rects outside the PNG are refused with an
// error naming the file and the sprite; the others still load.
#pragma once

#include "engine/render/sprite.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SpriteSheet {
 public:
  // `jsonFile` is the description; its texture is looked up beside it. Empty on error.
  static std::vector<std::shared_ptr<Sprite>> Load(const std::filesystem::path& jsonFile);
  // A sheet in the resources folder by path without extension ("Atlas/main_atlas").
  static std::vector<std::shared_ptr<Sprite>> LoadResource(std::string_view path);
  // The same from text already read (`where` names it in error lines; the texture
  // name is resolved under `folder`).
  static std::vector<std::shared_ptr<Sprite>> Parse(std::string_view json, const std::filesystem::path& folder,
                                                    std::string_view where);
};

// The first sprite with that name, or null.
std::shared_ptr<Sprite> FindSprite(const std::vector<std::shared_ptr<Sprite>>& sprites, std::string_view name);

}  // namespace engine
