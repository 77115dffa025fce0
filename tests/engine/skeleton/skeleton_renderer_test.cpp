// The world layer's skeleton: drawn at its object with 1/ppu world units per skeleton
// unit, animated on game time, and its bounds follow the transform.
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/world_layer.h"
#include "tests/engine/skeleton/skeleton_test_helpers.h"
#include "tests/engine/world/world_fixture.h"

using namespace engine;
using testing_support::SameColor;

namespace {

class SkeletonRendererTest : public testing_support::WorldFixture {};

TEST_F(SkeletonRendererTest, DrawsAtItsObjectAndItsBoundsFollowTheTransform) {
  // One 40 x 40 white square on the root; an animation that slides it 20 units right.
  auto doc = skeleton_test::TwoBones();
  doc["slots"] = nlohmann::ordered_json::array({{{"name", "body"}, {"bone", "root"}, {"attachment", "blue"}}});
  doc["attachments"] = {{"body", {{"blue", {{"width", 40}, {"height", 40}}}}}};
  doc["animations"]["slide"] = {{"bones", {{"root", {{"translate", {{{"time", 0}, {"x", 0}}, {{"time", 1}, {"x", 20}}}}}}}}};
  auto* go = GameObject::Create("character");
  go->transform()->SetPosition({1, 0.5f, 0});
  auto* sk = go->AddComponent<SkeletonRenderer>();
  sk->SetSkeletonData(skeleton_test::Load(doc));
  sk->SetPixelsPerUnit(20);  // the square is 2 x 2 world units
  sk->SetColor(Color::Hex(0xE84A78));
  EXPECT_EQ(sk->bounds(), Rect(0, -0.5f, 2, 2));

  auto shot = Shot("world_skeleton");
  ASSERT_TRUE(shot);
  EXPECT_EQ(WorldLayer::renderersDrawnLastFrame(), 1);
  EXPECT_TRUE(SameColor(At(*shot, {1, 0.5f}), Color::Hex(0xE84A78)));
  EXPECT_TRUE(SameColor(At(*shot, {2.5f, 0.5f}), Color::Hex(0xF4F1F8)));

  go->transform()->SetPosition({-2, -1, 0});
  go->transform()->SetLocalScale({1.5f, 1.5f, 1});
  Rect moved = sk->bounds();
  EXPECT_NEAR(moved.x, -3.5f, 1e-4);
  EXPECT_NEAR(moved.y, -2.5f, 1e-4);
  EXPECT_NEAR(moved.width, 3, 1e-4);

  // Animated on game time: half a second slides it 10 skeleton units = 0.75 world units.
  sk->player().loop = LoopMode::Once;
  sk->player().SetAnimationName("slide");
  StepSeconds(0.5);
  EXPECT_NEAR(sk->bounds().x, -3.5f + 0.75f, 0.05f);
  shot = Shot("world_skeleton_moved");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(SameColor(At(*shot, {-1.25f, -1}), Color::Hex(0xE84A78)));
  EXPECT_TRUE(SameColor(At(*shot, {1, 0.5f}), Color::Hex(0xF4F1F8)));
}

}  // namespace
