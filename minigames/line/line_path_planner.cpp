/*
 * Finds a way from the start to the goal past the walls of the level's layout, and cuts a way into
 * short steps for the finger. PlanLinePath grows the walls by the clearance, so that the way can
 * be treated as having no width, searches a grid of free points breadth first, and then drops the
 * points that straight runs make needless. An empty result means there is no layout, no area or no
 * free way.
 */
#include "minigames/line/line_path_planner.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "minigames/line/draw_line.h"
#include "minigames/line/wall.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace chatgame {

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kCell = 0.1f;  // the search grid

Rect grown(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Whether the segment crosses the box (slab test).
bool crosses(Vec2 a, Vec2 b, const Rect& r) {
  // t0 to t1 is the part of the segment inside the slabs tried so far. From (0, 0) to (4, 0), a
  // box over x 1 to 2 narrows it to 0.25 to 0.5.
  float t0 = 0, t1 = 1;
  Vec2 d = b - a;
  const float lo[2] = {r.xMin(), r.yMin()}, hi[2] = {r.xMax(), r.yMax()}, p[2] = {a.x, a.y}, v[2] = {d.x, d.y};
  for (int i = 0; i < 2; ++i) {
    // The segment runs along this slab, so there is nothing to divide by: it is within the slab
    // all the way or not at all.
    if (std::fabs(v[i]) < 1e-9f) {
      if (p[i] < lo[i] || p[i] > hi[i]) return false;
      continue;
    }
    float u0 = (lo[i] - p[i]) / v[i], u1 = (hi[i] - p[i]) / v[i];
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  return true;
}

bool clear(Vec2 a, Vec2 b, const std::vector<Rect>& blocked) {
  return std::none_of(blocked.begin(), blocked.end(), [&](const Rect& r) { return crosses(a, b, r); });
}

}  // namespace

std::vector<Vec2> PlanLinePath(const DrawLine& game, float clearance) {
  engine::GameObject* layout = game.layout();
  if (!layout || !game.startPoint || !game.goalPoint) return {};
  std::vector<Rect> blocked;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Wall* wall : layout->GetComponentsInChildren<Wall>()) {
    auto* box = wall->GetComponent<engine::BoxCollider2D>();
    if (!box || !box->enabled()) continue;
    Rect r = DrawLine::BoundsOf(*box);
    blocked.push_back(grown(r, clearance));
    lo = {std::min(lo.x, r.xMin()), std::min(lo.y, r.yMin())};
    hi = {std::max(hi.x, r.xMax()), std::max(hi.y, r.yMax())};
  }
  Vec2 start = DrawLine::BoundsOf(*game.startPoint).center(), goal = DrawLine::BoundsOf(*game.goalPoint).center();
  // The margin keeps the start and goal off the grid's edge, so the rounding in cellOf cannot land
  // outside the arrays.
  lo = {std::min({lo.x, start.x, goal.x}) - 1, std::min({lo.y, start.y, goal.y}) - 1};
  hi = {std::max({hi.x, start.x, goal.x}) + 1, std::max({hi.y, start.y, goal.y}) + 1};
  const int w = int((hi.x - lo.x) / kCell) + 1, h = int((hi.y - lo.y) / kCell) + 1;
  auto at = [&](int i, int j) { return Vec2{lo.x + float(i) * kCell, lo.y + float(j) * kCell}; };
  auto cellOf = [&](Vec2 p) { return std::pair{int(std::lround((p.x - lo.x) / kCell)), int(std::lround((p.y - lo.y) / kCell))}; };
  std::vector<char> free(size_t(w) * size_t(h));
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      Vec2 p = at(i, j);
      free[size_t(j) * size_t(w) + size_t(i)] =
          std::none_of(blocked.begin(), blocked.end(), [&](const Rect& r) { return r.Contains(p); });
    }
  auto [si, sj] = cellOf(start);
  auto [gi, gj] = cellOf(goal);
  auto index = [&](int i, int j) { return size_t(j) * size_t(w) + size_t(i); };
  if (!free[index(si, sj)] || !free[index(gi, gj)]) return {};
  // Holds both the visited marks and the way back: -1 is unvisited, another value is the index of
  // the point it was reached from. The start points to itself so that it counts as visited.
  std::vector<int> from(free.size(), -1);
  std::deque<std::pair<int, int>> queue{{si, sj}};
  from[index(si, sj)] = int(index(si, sj));
  while (!queue.empty() && from[index(gi, gj)] < 0) {
    auto [i, j] = queue.front();
    queue.pop_front();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& s : steps) {
      int ni = i + s[0], nj = j + s[1];
      if (ni < 0 || nj < 0 || ni >= w || nj >= h || !free[index(ni, nj)] || from[index(ni, nj)] >= 0) continue;
      from[index(ni, nj)] = int(index(i, j));
      queue.emplace_back(ni, nj);
    }
  }
  if (from[index(gi, gj)] < 0) return {};
  std::vector<Vec2> cells;
  for (size_t k = index(gi, gj);; k = size_t(from[k])) {
    // Indices run row by row: with w = 124, k = 250 is column 2 of row 2.
    cells.push_back(at(int(k % size_t(w)), int(k / size_t(w))));
    if (k == index(si, sj)) break;
  }
  std::reverse(cells.begin(), cells.end());
  // Straight runs where the walls allow: from each corner, the farthest cell in plain view.
  std::vector<Vec2> path{start};
  size_t k = 0;
  while (k + 1 < cells.size()) {
    // The next cell is a neighbour and is taken without a test, so k grows on each pass and the
    // loop ends.
    size_t next = k + 1;
    for (size_t m = cells.size() - 1; m > k + 1; --m)
      if (clear(cells[k], cells[m], blocked)) {
        next = m;
        break;
      }
    path.push_back(cells[next]);
    k = next;
  }
  // The last cell can lie up to half a cell from the goal's centre on each axis. With start and
  // goal in one cell the path is just the goal.
  path.back() = goal;
  return path;
}

std::vector<Vec2> ResampleLinePath(const std::vector<Vec2>& path, float step) {
  std::vector<Vec2> out;
  if (path.empty()) return out;
  out.push_back(path.front());
  for (size_t i = 1; i < path.size(); ++i) {
    Vec2 a = path[i - 1], b = path[i];
    // Rounded up so that no piece is longer than step, which must be above 0: a length of 0.25 at
    // a step of 0.1 gives 3 pieces. Two equal points still give one.
    int pieces = std::max(1, int(std::ceil((b - a).Length() / step)));
    for (int n = 1; n <= pieces; ++n) out.push_back(Vec2::Lerp(a, b, float(n) / float(pieces)));
  }
  return out;
}

}  // namespace chatgame
