// The needle game's presets by level number: each names the disc, the needle to fire and
// the needle already in the disc, by their sprites in the game's sheet.
#pragma once

#include "base/key_object_pair.h"
#include "minigames/needle/shoot_needle_object_base.h"

#include <string>
#include <vector>

namespace chatgame {

// The game's sprite sheet (tools/content_gen paints it from the catalog's "miniGames").
inline constexpr const char* kShootNeedleSheet = "Atlas/minigame_needle";

// One object of a preset, as the scene authors it: its kind and its picture.
struct ShootNeedlePresetObject {
  ShootNeedleObjectType type = ShootNeedleObjectType::Circle;
  std::string sprite;
};

using ShootNeedleSkin = KeyObjectPair<ShootNeedlePresetObject>;

// The shipped presets, keyed "1", "2", ... (the level number as text).
std::vector<ShootNeedleSkin> ShootNeedleSkins();

}  // namespace chatgame
