#include "engine/world/line_mesh.h"
#include "engine/world/line_renderer.h"
#include "tests/engine/world/world_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::SameColor;

namespace {

bool Covers(const LineMesh& mesh, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.positions[size_t(mesh.indices[i])], b = mesh.positions[size_t(mesh.indices[i + 1])],
         c = mesh.positions[size_t(mesh.indices[i + 2])];
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST(LineMeshTest, JoinsCloseTheOuterCornerAndCapsEndTheLine) {
  // An L of width 0.2 turning left at (1, 0): the outer corner is to the lower right.
  const std::vector<Vec2> corner{{0, 0}, {1, 0}, {1, 1}};
  struct Case {
    LineJoin join;
    LineCap cap;
    Vec2 point;
    bool covered;
  };
  const Case cases[] = {
      {LineJoin::Miter, LineCap::Butt, {1.09f, -0.09f}, true},  // near the miter's tip (1.1, -0.1)
      {LineJoin::Round, LineCap::Butt, {1.09f, -0.09f}, false},  // 0.127 from the corner
      {LineJoin::Round, LineCap::Butt, {1.06f, -0.06f}, true},   // 0.085: inside the arc
      {LineJoin::Bevel, LineCap::Butt, {1.06f, -0.06f}, false},  // beyond the cut
      {LineJoin::Bevel, LineCap::Butt, {1.04f, -0.04f}, true},
      {LineJoin::Round, LineCap::Butt, {1, 1.05f}, false},  // past the end
      {LineJoin::Round, LineCap::Round, {1, 1.09f}, true},
      {LineJoin::Round, LineCap::Round, {1.08f, 1.08f}, false},  // outside the half disc
      {LineJoin::Round, LineCap::Square, {1.08f, 1.08f}, true},
      {LineJoin::Round, LineCap::Square, {-0.09f, 0.09f}, true},  // the start is squared too
      {LineJoin::Round, LineCap::Square, {1, 1.11f}, false},
  };
  for (const Case& c : cases) {
    LineStyle style;
    style.width = 0.2f;
    style.join = c.join;
    style.cap = c.cap;
    LineMesh mesh;
    BuildLineMesh(corner, style, mesh);
    EXPECT_EQ(Covers(mesh, c.point), c.covered) << int(c.join) << "/" << int(c.cap) << " at " << c.point.x << ", "
                                                << c.point.y;
    EXPECT_TRUE(Covers(mesh, {0.5f, 0.09f}));  // the segments themselves
    EXPECT_TRUE(Covers(mesh, {1.09f, 0.5f}));
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
  }
}

TEST(LineMeshTest, RepeatedPointsAndSharpTurnsStayWellFormed) {
  LineStyle style;
  style.width = 0.2f;
  style.join = LineJoin::Miter;
  LineMesh mesh;
  // A turn back on itself is bevelled (no endless miter); repeated points are one point.
  BuildLineMesh(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 0}, {0, 0.01f}}, style, mesh);
  for (Vec2 p : mesh.positions) EXPECT_LT((p - Vec2(0.5f, 0)).Length(), 0.8f);
  BuildLineMesh(std::vector<Vec2>{{2, 2}}, style, mesh);  // one point with round caps: a dot
  EXPECT_TRUE(Covers(mesh, {2.08f, 2}));
  EXPECT_FALSE(Covers(mesh, {2.12f, 2}));
  BuildLineMesh(std::vector<Vec2>{}, style, mesh);
  EXPECT_TRUE(mesh.indices.empty());
}

class LineRendererTest : public testing_support::WorldFixture {};

TEST_F(LineRendererTest, AThickPolylineDrawsWithItsJoinsInTheWorld) {
  const Color rose = Color::Hex(0xE84A78);
  LineJoin joins[] = {LineJoin::Miter, LineJoin::Bevel, LineJoin::Round};
  for (int i = 0; i < 3; ++i) {
    auto* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>(LineRendererDesc{.width = 0.5f, .color = rose, .join = joins[i]});
    float y = 2.5f - 2.5f * float(i);
    line->SetPositions({{-2, y - 0.75f}, {-0.5f, y + 0.75f}, {1, y - 0.75f}, {2, y + 0.25f}});
  }
  auto shot = Shot("world_lines");
  ASSERT_TRUE(shot);
  const Color bg = Color::Hex(0xF4F1F8);
  // Above the first peak, 0.3 over the corner: inside the miter's tip only.
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, 2.5f + 0.75f + 0.3f}), rose));
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, 0 + 0.75f + 0.3f}), bg));
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, -2.5f + 0.75f + 0.3f}), bg));
  // 0.22 over it: the round join reaches (0.25), the bevel does not (0.177).
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, -2.5f + 0.75f + 0.22f}), rose));
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, 0 + 0.75f + 0.22f}), bg));
  EXPECT_TRUE(SameColor(At(*shot, {-1.25f, 2.5f}), rose));  // along a segment
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  auto* parent = GameObject::Create("maze");
  auto* go = GameObject::Create("line", parent->transform());
  auto* line = go->AddComponent<LineRenderer>(LineRendererDesc{.width = 0.2f, .useWorldSpace = false});
  line->SetPositions({{0, 0}, {1, 0}});
  EXPECT_NEAR(line->bounds().xMax(), 1.1f, 1e-4);  // the round cap
  parent->transform()->SetPosition({3, 1});
  EXPECT_NEAR(line->bounds().xMax(), 4.1f, 1e-4);
  EXPECT_NEAR(line->bounds().center().y, 1, 1e-4);
}

}  // namespace
