// The line game's presets by level number: each is a maze drawn as text on a grid of 5 × 5
// cells between the start pocket (below) and the goal pocket (above), with its look.
//
//   "+--+--+  +--+--+"    corner rows: "+" at every corner, "--" a wall along the cell's
//   "|     |        |"    edge, "  " an opening; cell rows: "|" a wall between two cells
//
// The top border must leave the middle cell open (the way to the goal) and the bottom
// border too (the way from the start); the scene builder adds the two pockets round them.
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace chatgame {

// The game's sprite sheet (tools/content_gen paints it from the catalog's "miniGames").
inline constexpr const char* kLineGameSheet = "Atlas/minigame_line";

struct LineMazeLayout {
  std::vector<std::string> rows;  // 11 lines of 16 characters
  engine::Color wallColor;        // the maze's walls
  // Pictures in the game's sheet, by the preset's key: line_bg_<key> (the ground),
  // line_start_<key>, line_goal_<key>, line_deco_<key> (an ornament at some wall ends).
  std::string skin;
};

using LineMazePreset = KeyObjectPair<LineMazeLayout>;

// The shipped presets, keyed "1", "2", ... (the level number as text).
std::vector<LineMazePreset> LineMazePresets();

// One wall of a maze in world units: an upright box.
struct LineMazeBox {
  engine::Vec2 centre;
  engine::Vec2 size;
};

// The maze's grid in the world.
struct LineMazeGrid {
  static constexpr int kColumns = 5, kRows = 5;
  static constexpr float kCell = 2.0f;        // cells are square
  static constexpr float kWall = 0.34f;       // wall thickness
  static constexpr float kLeft = -5.0f;       // the maze's left edge
  static constexpr float kBottom = -6.3f;     // its bottom edge (the top one is 10 units up)
  static constexpr float top() { return kBottom + kRows * kCell; }
  static constexpr float right() { return kLeft + kColumns * kCell; }
};

// The walls the text draws, runs of edges merged into one box each; `problem` says what
// is wrong with text that is not a maze (its walls are then left empty).
std::vector<LineMazeBox> LineMazeWalls(const std::vector<std::string>& rows, std::string* problem = nullptr);

}  // namespace chatgame
