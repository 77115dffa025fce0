// A free way through a line-game maze, as a careful player would trace it: from the middle
// of the start area to the middle of the goal, keeping `clearance` from every wall, with as
// few corners as the walls allow. The demo bot draws it; tests check each preset has one.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace chatgame {

class DrawLine;

// World points, start first; empty when the layout leaves no way (or is not switched on).
std::vector<engine::Vec2> PlanLinePath(const DrawLine& game, float clearance = 0.4f);

// The path cut into steps no longer than `step` (a finger's move per frame).
std::vector<engine::Vec2> ResampleLinePath(const std::vector<engine::Vec2>& path, float step);

}  // namespace chatgame
