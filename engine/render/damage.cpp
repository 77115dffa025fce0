/*
 * Compares two recorded frames by command hash and returns the screen rectangles to redraw. Damage
 * pairs equal commands in an order both frames share and collects the bounds of the unpaired ones
 * from either side. Merge then joins those rectangles until they are few, or gives up and returns
 * the whole screen.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <unordered_map>

namespace engine::render {
namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

long long Area(const SDL_Rect& r) { return (long long)r.w * r.h; }

// Close enough that one rectangle over both costs little more than two.
bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  // Gaps of up to 8 pixels count as near: a box ending at x = 10 joins one starting at 18, but not
  // one starting at 19.
  constexpr int kSlack = 8;
  return a.x - kSlack <= b.x + b.w && b.x - kSlack <= a.x + a.w && a.y - kSlack <= b.y + b.h && b.y - kSlack <= a.y + a.h;
}

std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> rects, int maxRects, const SDL_Rect& screen) {
  if (rects.empty()) return rects;
  // The loops below compare pairs and start over after each merge, so a long list would be slow.
  if (rects.size() > 64) {  // a big change: one box around it
    SDL_Rect box = rects[0];
    for (const SDL_Rect& r : rects) box = Union(box, r);
    rects = {box};
  }
  // Starts over after each merge, since the grown box may now be near one already passed. It ends
  // because every merge removes a rectangle.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j)
        if (Near(rects[i], rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects.erase(rects.begin() + long(j));
          merged = true;
        }
  }
  while (int(rects.size()) > std::max(1, maxRects)) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // The extra pixels a merge would redraw: 10x10 boxes at x = 0 and x = 30 in one row make
        // 40x10, so 400 - 100 - 100 = 200.
        long long grow = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (best < 0 || grow < best) {
          best = grow;
          bi = i;
          bj = j;
        }
      }
    rects[bi] = Union(rects[bi], rects[bj]);
    // bj is greater than bi, so erasing it does not move the merged box.
    rects.erase(rects.begin() + long(bj));
  }
  long long total = 0;
  for (auto& r : rects) total += Area(r);
  // Past 60% of the screen, one full redraw replaces the parts. On 100x100, a total of 6000 stays
  // in parts and 6001 does not.
  if (total * 10 > Area(screen) * 6) return {screen};
  for (auto& r : rects) SDL_IntersectRect(&r, &screen, &r);
  return rects;
}

}  // namespace

std::vector<SDL_Rect> Damage(const DrawList& before, const DrawList& after, int maxRects) {
  SDL_Rect screen{0, 0, after.width(), after.height()};
  if (before.width() != after.width() || before.height() != after.height()) return {screen};
  const auto& old = before.commands();
  const auto& now = after.commands();

  // Old commands by hash, in order; each new command takes the first of its hash that
  // comes after the last one taken, so what is matched keeps its order.
  struct Candidates {
    std::vector<int> indices;
    // Moves forward only, so the search over all new commands stays linear in the old ones.
    size_t next = 0;
  };
  std::unordered_map<uint64_t, Candidates> byHash;
  byHash.reserve(old.size());
  for (int i = 0; i < int(old.size()); ++i) byHash[old[size_t(i)].hash].indices.push_back(i);
  std::vector<char> oldMatched(old.size(), 0);
  std::vector<SDL_Rect> changed;
  int last = -1;
  for (const DrawCommand& c : now) {
    auto it = byHash.find(c.hash);
    int match = -1;
    if (it != byHash.end()) {
      // With old A B C and new A C B, A takes 0 and C takes 2; B's index 1 is behind that, so B
      // counts as changed although its hash exists.
      Candidates& k = it->second;
      while (k.next < k.indices.size() && k.indices[k.next] <= last) ++k.next;
      if (k.next < k.indices.size()) match = k.indices[k.next++];
    }
    if (match < 0) {
      changed.push_back(c.bounds);
      continue;
    }
    oldMatched[size_t(match)] = 1;
    last = match;
  }
  // A command that is gone or moved in the order must have its old place redrawn as well.
  for (size_t i = 0; i < old.size(); ++i)
    if (!oldMatched[i]) changed.push_back(old[i].bounds);
  return Merge(std::move(changed), maxRects, screen);
}

}  // namespace engine::render
