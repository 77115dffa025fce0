/*
 * Holds the mazes as text and turns such text into wall boxes in world units. LineMazeWalls first
 * has wellFormed check the shape and the characters, which lets horizontalWall and verticalWall
 * index the rows with no checks of their own. It then walks the grid lines, level ones first and
 * upright ones after, and joins neighbouring edges into runs. The presets are not checked when
 * they are listed, so a mistake in one shows only when its walls are asked for.
 */
#include "minigames/line/line_maze_presets.h"

namespace chatgame {

namespace {

LineMazePreset preset(std::string key, std::vector<std::string> rows, engine::Color wallColor) {
  LineMazeLayout layout;
  layout.rows = std::move(rows);
  layout.wallColor = wallColor;
  // Copied before the key is moved away below; the skin picks the level's pictures in the sheet.
  layout.skin = key;
  return {std::move(key), {std::move(layout)}};
}

}  // namespace

std::vector<LineMazePreset> LineMazePresets() {
  std::vector<LineMazePreset> presets;
  // 1: the winter-strawberry delivery, round the road works to the door (gentle: one
  // winding street).
  presets.push_back(preset("1",
                              {
                                  "+--+--+  +--+--+",
                                  "|              |",
                                  "+--+--+--+--+  +",
                                  "|              |",
                                  "+  +--+--+--+--+",
                                  "|     |        |",
                                  "+--+  +  +--+  +",
                                  "|        |     |",
                                  "+  +--+--+--+--+",
                                  "|              |",
                                  "+--+--+  +--+--+",
                              },
                              engine::Color::Hex(0xFF9466)));
  // 2: the garden's hedges, with dead ends.
  presets.push_back(preset("2",
                              {
                                  "+--+--+  +--+--+",
                                  "|  |     |     |",
                                  "+  +  +--+  +  +",
                                  "|     |     |  |",
                                  "+--+  +  +--+  +",
                                  "|  |  |  |     |",
                                  "+  +  +  +  +--+",
                                  "|     |     |  |",
                                  "+  +--+--+  +  +",
                                  "|        |     |",
                                  "+--+--+  +--+--+",
                              },
                              engine::Color::Hex(0x5DBB8A)));
  // 3: clouds in the night sky, the longest way round.
  presets.push_back(preset("3",
                              {
                                  "+--+--+  +--+--+",
                                  "|     |  |     |",
                                  "+  +  +  +--+  +",
                                  "|  |  |     |  |",
                                  "+  +  +--+  +  +",
                                  "|  |     |  |  |",
                                  "+  +--+  +  +  +",
                                  "|  |     |     |",
                                  "+  +  +--+--+  +",
                                  "|     |        |",
                                  "+--+--+  +--+--+",
                              },
                              engine::Color::Hex(0xA996F2)));
  return presets;
}

namespace {

// Returns false so that a check can report and leave in one statement; a null problem drops the
// text.
bool fail(std::string* problem, std::string what) {
  if (problem) *problem = std::move(what);
  return false;
}

bool wellFormed(const std::vector<std::string>& rows, std::string* problem) {
  // For 5 by 5 cells: 11 lines (6 of corners, 5 of cells) of 16 characters (6 posts and 5 gaps of
  // two).
  constexpr size_t kLines = 2 * LineMazeGrid::kRows + 1, kWidth = 3 * LineMazeGrid::kColumns + 1;
  if (rows.size() != kLines)
    return fail(problem, "the maze has " + std::to_string(rows.size()) + " lines, not " + std::to_string(kLines));
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    if (row.size() != kWidth)
      return fail(problem, "maze line " + std::to_string(i + 1) + " is " + std::to_string(row.size()) +
                               " characters long, not " + std::to_string(kWidth));
    for (size_t x = 0; x < row.size(); ++x) {
      char ch = row[x];
      // Even lines hold posts and level edges, odd lines hold cells. At i = 1, x = 6 is the
      // upright edge between the second and third cells, while x = 7 is inside a cell and must be
      // blank.
      bool corner = i % 2 == 0 && x % 3 == 0, edge = i % 2 == 0 && x % 3 != 0, side = i % 2 == 1 && x % 3 == 0;
      bool ok = corner ? ch == '+' : edge ? (ch == '-' || ch == ' ') : side ? (ch == '|' || ch == ' ') : ch == ' ';
      if (!ok)
        return fail(problem, "maze line " + std::to_string(i + 1) + " has '" + std::string(1, ch) + "' at column " +
                                 std::to_string(x + 1));
    }
  }
  return true;
}

bool horizontalWall(const std::vector<std::string>& rows, int line, int cell) {
  return rows[size_t(2 * line)][size_t(3 * cell + 1)] == '-';
}
bool verticalWall(const std::vector<std::string>& rows, int row, int line) {
  return rows[size_t(2 * row + 1)][size_t(3 * line)] == '|';
}

}  // namespace

// The builder picks walls for ornaments by their index, so the order of the boxes matters. The
// problem is written only on failure: a caller that tests it must pass it in empty.
std::vector<LineMazeBox> LineMazeWalls(const std::vector<std::string>& rows, std::string* problem) {
  std::vector<LineMazeBox> boxes;
  if (!wellFormed(rows, problem)) return boxes;
  using G = LineMazeGrid;
  constexpr int kMiddle = G::kColumns / 2;
  if (horizontalWall(rows, 0, kMiddle) || horizontalWall(rows, G::kRows, kMiddle)) {
    fail(problem, "the maze's middle cell must be open to the goal above and to the start below");
    return boxes;
  }
  // Runs along each grid line become one box, so joints do not show.
  for (int line = 0; line <= G::kRows; ++line) {
    float y = G::top() - float(line) * G::kCell;
    for (int c = 0; c < G::kColumns;) {
      if (!horizontalWall(rows, line, c)) {
        ++c;
        continue;
      }
      int first = c;
      while (c < G::kColumns && horizontalWall(rows, line, c)) ++c;
      float x0 = G::kLeft + float(first) * G::kCell, x1 = G::kLeft + float(c) * G::kCell;
      boxes.push_back({{(x0 + x1) / 2, y}, {x1 - x0 + G::kWall, G::kWall}});
    }
  }
  for (int line = 0; line <= G::kColumns; ++line) {
    float x = G::kLeft + float(line) * G::kCell;
    for (int r = 0; r < G::kRows;) {
      if (!verticalWall(rows, r, line)) {
        ++r;
        continue;
      }
      int first = r;
      while (r < G::kRows && verticalWall(rows, r, line)) ++r;
      float y0 = G::top() - float(first) * G::kCell, y1 = G::top() - float(r) * G::kCell;
      // Rows count downward, so y0 is the upper end and y0 - y1 the positive height. A full side
      // border runs from 3.7 to -6.3: centre -1.3, height 10.34.
      boxes.push_back({{x, (y0 + y1) / 2}, {G::kWall, y0 - y1 + G::kWall}});
    }
  }
  return boxes;
}

}  // namespace chatgame
