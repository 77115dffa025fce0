// The red-dot game's presets by level number: where the play happens (a backdrop from the
// game's sheet, pieces drawn in front of the characters such as seat backs) and where the
// characters stand. Every preset has one character per kind the skeleton holds; the one
// marked `guide` shows the first dot on level 1.
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace chatgame {

// The game's sprite sheet (tools/content_gen paints it from the catalog's "miniGames") and
// the characters' skeleton.
inline constexpr const char* kRedDotSheet = "Atlas/minigame_red_dot";
inline constexpr const char* kRedDotSkeleton = "Skeletons/characters";

enum class RedDotObjectType { Backdrop, Character, Front };

// One object of a preset, as the scene authors it. Positions are world units (the camera
// looks at the origin); a character's position is where its feet touch the ground.
struct RedDotPresetObject {
  RedDotObjectType type = RedDotObjectType::Character;
  std::string sprite;  // Backdrop and Front
  engine::Vec2 position{};
  float scale = 1;
  int order = 0;       // drawing order: higher in front
  bool guide = false;  // Character: the one with the guide's dot
};

using RedDotPreset = KeyObjectPair<RedDotPresetObject>;

// The shipped presets, keyed "1", "2", "3".
std::vector<RedDotPreset> RedDotPresets();

}  // namespace chatgame
