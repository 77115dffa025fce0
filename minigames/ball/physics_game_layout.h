// Builds one level's layout in the world from its preset: the walls (round-ended bars,
// drawn and solid), the paddles (a PhysicsHandler with its picture and a solid bar) and the
// balls (a PhysicsBall on a falling body). The root comes back switched off; the game
// switches it on, and the balls wake then.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "minigames/ball/physics_game_level.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace chatgame {

// Drawing order in the world: backdrop, jar, walls, balls, paddles, the jar's glass.
inline constexpr int kBallBackdropOrder = -10;
inline constexpr int kBallJarOrder = -5;
inline constexpr int kBallWallOrder = 0;
inline constexpr int kBallGlowOrder = 1;
inline constexpr int kBallOrder = 2;
inline constexpr int kBallPaddleOrder = 3;
inline constexpr int kBallGlassOrder = 5;

inline constexpr float kBallRadius = 0.36f;
inline constexpr float kWallThickness = 0.2f;

struct PhysicsGameLook {
  std::shared_ptr<engine::Sprite> ball, glow, paddle;
  std::vector<engine::Color> colors;  // what a lit ball may be
  engine::Color gray;                 // an unlit ball
  engine::Color wall, wallEdge;
};

// What makes the level unplayable, or "" when it can be played: no balls, a wall of fewer
// than two points or with a segment of no length, a number that is not finite, a ball that
// starts below the collecting line (`checkLineY`).
std::string PhysicsGameLevelProblem(const PhysicsGameLevel& level, float checkLineY);

// A wall through `points` (solid and drawn), under `parent`.
engine::GameObject* BuildPhysicsGameWall(const std::vector<engine::Vec2>& points, const PhysicsGameLook& look,
                                         engine::Transform* parent);

// The level's objects under a switched-off root named `name`. The level must have passed
// PhysicsGameLevelProblem.
engine::GameObject* BuildPhysicsGameLayout(const PhysicsGameLevel& level, const PhysicsGameLook& look,
                                           std::string_view name);

}  // namespace chatgame
