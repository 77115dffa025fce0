// The red-dot game's objects on the mini-game screen: the counter of dots still to pop
// (a pill under the lead-in) and the guide of level 1 (a line at the bottom and a hand
// poking at the guide character's dot).
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace chatgame {

class ShootNeedleViewController;

struct RedDotScreen {
  ShootNeedleViewController* counter = nullptr;
  engine::GameObject* guideCanvas = nullptr;  // hidden until the game shows it
};

inline constexpr const char* kRedDotGuideText = "看到谁头顶冒红点，就戳一下TA！";

// `guideDot`: the world point of the guide character's dot.
RedDotScreen BuildRedDotScreenLayout(engine::RectTransform* screen, engine::Camera* camera, engine::Vec2 guideDot);

}  // namespace chatgame
