// Builds a line-game preset's wall layout in the world, switched off until its level
// starts: the ground picture, the maze's walls (each a box collider marked Wall, drawn as
// a soft rounded bar with its shadow), the pockets round the start and the goal, the
// ornaments on some wall ends, and the start and goal pictures.
#pragma once

#include "engine/core/math.h"
#include "minigames/line/line_maze_presets.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace chatgame {

// Drawing order in the world: the ground, the walls, the pictures, the line, the characters.
inline constexpr int kLineBackdropOrder = -10;
inline constexpr int kLineAreaOrder = 0;
inline constexpr int kLineWallShadowOrder = 1;
inline constexpr int kLineWallOrder = 2;
inline constexpr int kLineWallShineOrder = 3;
inline constexpr int kLineOrnamentOrder = 4;
inline constexpr int kLineOrder = 6;
inline constexpr int kLineCharacterOrder = 8;

// Where the pockets are: the start below the maze, the goal above it, each between two
// side rooms where the characters stand.
struct LinePockets {
  static constexpr float kDivider = 2.0f;  // x of the walls between a pocket and its side rooms
  static constexpr float kStartBottom = -9.1f;
  static constexpr float kGoalTop = 6.1f;
  static constexpr engine::Vec2 kStartCentre{0, -7.7f}, kStartSize{3.4f, 2.2f};
  static constexpr engine::Vec2 kGoalCentre{0, 4.9f}, kGoalSize{3.4f, 1.9f};
};

// The layout of `preset` (named "Layout <key>"), switched off; null when its maze text is
// not a maze (logged).
engine::GameObject* BuildLineMazeLayout(const LineMazePreset& preset, engine::Camera* camera);

// One wall: a box collider marked Wall under `parent`, drawn in `color`.
engine::GameObject* AddLineMazeWall(engine::GameObject* parent, std::string name, const LineMazeBox& box,
                                    engine::Color color);

}  // namespace chatgame
