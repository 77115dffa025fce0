// The scratch-off game's presets by level number. Each holds three pictures, in this
// order: the picture under the layer, the layer the player rubs away, and the finger (a
// coin) drawn beside the touch point. A picture is its sprite's name in the game's sheet
// and the sprite found there (null when the sheet lacks it).
#pragma once

#include "base/key_object_pair.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace chatgame {

// The game's sprite sheet (tools/content_gen paints it from the catalog's "miniGames").
inline constexpr const char* kWipeGameSheet = "Atlas/minigame_scratch";

struct WipeGamePicture {
  std::string name;
  std::shared_ptr<engine::Sprite> sprite;
};

using WipeGamePreset = KeyObjectPair<WipeGamePicture>;

// Where each picture sits in a preset's objects.
inline constexpr size_t kWipePictureIndex = 0;
inline constexpr size_t kWipeLayerIndex = 1;
inline constexpr size_t kWipeFingerIndex = 2;

// The shipped presets, keyed "1", "2", "3": scratch_picture_<key>, scratch_layer_<key>,
// scratch_coin_<key>, looked up in the sheet.
std::vector<WipeGamePreset> WipeGamePresets();

}  // namespace chatgame
