// The red-dot game's world, made from a preset: the backdrop filling the camera's view,
// the characters (one skeleton each, sharing the characters' skeleton data) and the pieces
// in front of them. A picture the sheet lacks is logged and left out; the rest is built.
#pragma once

#include "engine/core/math.h"
#include "minigames/red_dot/red_dot_presets.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class SkeletonRenderer;
struct SkeletonData;
}  // namespace engine

namespace chatgame {

// Drawing order of the backdrop: behind every order a preset uses.
inline constexpr int kRedDotBackdropOrder = -10;

// A character standing at `feet`, drawn at `order`; it plays nothing until the game sets it up.
engine::SkeletonRenderer* MakeRedDotCharacter(std::shared_ptr<const engine::SkeletonData> data, engine::Vec2 feet,
                                              float scale, int order, std::string name);

struct RedDotStage {
  engine::SkeletonRenderer* guide = nullptr;  // the preset's guide character (the first one when none is marked)
  int characters = 0;
};
RedDotStage BuildRedDotStage(const RedDotPreset& preset, engine::Camera* camera);

// Where a character's dot shows, in the world (for the guide's hand).
engine::Vec2 RedDotDotPosition(engine::SkeletonRenderer& character);

}  // namespace chatgame
