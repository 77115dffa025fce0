// Scene numbers: the value is the scene's build index.
#pragma once

#include <cstdint>

namespace chatgame {

enum class SceneType : int32_t {
  Intro = 0,              // loading scene
  Main = 1,               // main map and hub screens
  Game = 2,               // chat level
  Test = 3,               // personality test
  DevScene = 4,           // developer chat level
  DevSelectionScene = 5,  // developer level list
  ShootNeedle = 6,
  WipeGame = 7,
  PhysicsGame = 8,
};

// Mini-game levels name their scene by number; 9 and 10 have no enumerator of their own.
constexpr int kLineDrawingScene = 9;
constexpr int kRedDotScene = 10;
// Where a mini-game level goes whose scene number this build has no scene for: the
// mini-game screen saying so, with the way back. A level id's two digits never reach it.
constexpr int kMiniGameStandInScene = 100;

}  // namespace chatgame
