// The line game's sheet, per skin: the ground under the maze (line_bg_<key>), the start
// pad (line_start_<key>), the goal (line_goal_<key>) and the ornament on wall ends
// (line_deco_<key>). The game lays the maze over the ground: its grid, walls and pockets
// are in minigames/line; the ground only suggests the place (a snowy street, a garden, a
// night sky) and stays quiet where the walls run.
#pragma once

#include <vector>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

std::vector<AtlasSprite> PaintLineGameSheet(const MiniGameArtEntry& entry);

// Sprite sizes in pixels (100 per world unit in the game; the ground is scaled to cover).
constexpr int kLineBackdropWidth = 540, kLineBackdropHeight = 960;
constexpr int kLineAreaWidth = 320, kLineAreaHeight = 190;
constexpr int kLineDecoSize = 64;

}  // namespace content_gen
