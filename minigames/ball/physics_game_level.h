// The ball game's presets by level number: what one level lays out in the world, in world
// units (1 unit = 100 canvas pixels; the camera shows x -1.0 to 9.8 and y 0 to 19.2, the
// collecting jar sits at the bottom of every level). Walls are round-ended bars through
// their points; paddles are the bars the player slides; balls start grey or coloured.
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace chatgame {

// The game's sprite sheet (tools/content_gen paints it from the catalog's "miniGames").
inline constexpr const char* kPhysicsGameSheet = "Atlas/minigame_ball";

struct PhysicsGameWall {
  std::vector<engine::Vec2> points{};  // two or more: a bar from point to point
};

struct PhysicsGamePaddle {
  engine::Vec2 position{};  // the paddle's centre
};

struct PhysicsGameBall {
  engine::Vec2 position{};
  bool isGray = false;
};

struct PhysicsGameLevel {
  std::string skin{};    // the look: backdrop "ball_bg_<skin>", paddle "ball_paddle_<skin>"
  std::vector<PhysicsGameWall> walls{};
  std::vector<PhysicsGamePaddle> paddles{};
  std::vector<PhysicsGameBall> balls{};
  int guidePaddle = 0;   // the paddle the first level's hint points at
};

// One entry per level number, keyed "1", "2", ...; object 0 is the level's layout.
using PhysicsGamePreset = KeyObjectPair<PhysicsGameLevel>;

// The shipped presets.
std::vector<PhysicsGamePreset> PhysicsGameLevels();

}  // namespace chatgame
