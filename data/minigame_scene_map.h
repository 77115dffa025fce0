// An authoring pair of a mini-game level and its scene (the game reads the scene from the
// level id instead).
#pragma once

#include "base/scene_type.h"

namespace chatgame {

struct MinigameSceneMap {
  int level = 0;
  SceneType sceneType = SceneType::ShootNeedle;
};

}  // namespace chatgame
