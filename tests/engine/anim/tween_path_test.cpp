/*
 * Checks that a path turns a fraction into a point by distance travelled, not by point index, for
 * open and closed shapes. One table of cases runs through a single loop with a small tolerance,
 * and the end points are then compared exactly. The second test covers paths without any length to
 * divide: no points, one point, and two equal points.
 */
#include "engine/anim/tween_path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PathShape;
using engine::TweenPath;
using engine::Vec3;

TEST(TweenPathTest, PointsByFractionOfLength) {
  // An L of length 7 (3 along x, then 4 along y) and a unit square of perimeter 4.
  const TweenPath ell({{0, 0}, {3, 0}, {3, 4}}, PathShape::Open);
  const TweenPath square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, PathShape::Closed);
  // The first segment has length 0, so the direction before the start must come from the second
  // one: -0.5 of length 2 gives (-1, 0).
  const TweenPath doubled({{0, 0}, {0, 0}, {2, 0}}, PathShape::Open);
  EXPECT_FLOAT_EQ(ell.length(), 7);
  EXPECT_FLOAT_EQ(square.length(), 4);
  struct Case {
    const char* what;
    const TweenPath& path;
    float fraction;
    Vec3 expected;
  };
  const Case cases[] = {
      {"open start", ell, 0, {0, 0}},
      {"open corner", ell, 3.0f / 7, {3, 0}},
      {"open half", ell, 0.5f, {3, 0.5f}},
      {"open end", ell, 1, {3, 4}},
      {"open overshoot runs on", ell, 8.0f / 7, {3, 5}},
      {"open undershoot runs back", ell, -1.0f / 7, {-1, 0}},
      {"closed eighth", square, 0.125f, {0.5f, 0}},
      {"closed last corner", square, 0.75f, {0, 1}},
      {"closed end is the start", square, 1, {0, 0}},
      {"closed wraps forward", square, 1.25f, {1, 0}},
      {"closed wraps backward", square, -0.25f, {0, 1}},
      {"repeated point", doubled, 0.5f, {1, 0}},
      {"repeated point, before the start", doubled, -0.5f, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vec3 p = c.path.PointAt(c.fraction);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  }
  // The ends are exact, not merely close.
  EXPECT_EQ(ell.PointAt(1), Vec3(3, 4));
  // A closed path maps 1 back to its first point without rounding.
  EXPECT_EQ(square.PointAt(1), Vec3(0, 0));
}

TEST(TweenPathTest, DegeneratePaths) {
  EXPECT_EQ(TweenPath().PointAt(0.5f), Vec3());
  EXPECT_TRUE(TweenPath().empty());
  const TweenPath one({{2, 3, 4}}, PathShape::Closed);
  EXPECT_EQ(one.PointAt(0.7f), Vec3(2, 3, 4));
  EXPECT_EQ(one.length(), 0);
  const TweenPath still({{1, 1}, {1, 1}}, PathShape::Open);
  EXPECT_EQ(still.PointAt(0.5f), Vec3(1, 1));
}

}  // namespace
