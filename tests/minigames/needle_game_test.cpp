// The needle game's rules in its real scene: the given needles' places, the disc's speed
// by level number, a failed attempt, the win by the last needle, the shake.
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "minigames/orthographic_camera_controller.h"
#include "tests/minigames/mini_game_fixture.h"

#include <cmath>
#include <set>

namespace {

using chatgame::ShootNeedles;
using namespace minigame_testing;

TEST(NeedleSlots, PlacesAndAnglesComeFromTheSlotTable) {
  const float r = 1.4f;
  auto top = ShootNeedles::SlotPlacement(0, r);
  EXPECT_NEAR(top.position.x, 0, 1e-5);
  EXPECT_NEAR(top.position.y, r, 1e-5);
  EXPECT_NEAR(top.degrees, -180, 1e-3);
  auto bottom = ShootNeedles::SlotPlacement(5, r);
  EXPECT_NEAR(bottom.position.x, 0, 1e-5);
  EXPECT_NEAR(bottom.position.y, -r, 1e-5);
  EXPECT_NEAR(bottom.degrees, 0, 1e-3);
  for (int slot = 0; slot < ShootNeedles::kSlots; ++slot) {
    auto p = ShootNeedles::SlotPlacement(slot, r);
    // 36 degrees apart, and the needle's up axis points at the centre.
    float rad = p.degrees * 3.14159265f / 180;
    EXPECT_NEAR(-std::sin(rad), -p.position.x / r, 1e-4) << slot;
    EXPECT_NEAR(std::cos(rad), -p.position.y / r, 1e-4) << slot;
    EXPECT_NEAR(p.position.x, r * std::sin(slot * 0.62831855f), 1e-4);
    EXPECT_NEAR(p.position.y, r * std::cos(slot * 0.62831855f), 1e-4);
  }
}

class NeedleGameTest : public MiniGameTest {};

TEST_F(NeedleGameTest, GivenNeedlesTakeThreeDistinctSlotsForAnySeed) {
  BootMap();
  ASSERT_TRUE(Launch());
  ShootNeedles* g = needles();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->IsPlaying());
  EXPECT_EQ(ui->TextOf("NeedleLeft"), "8");
  for (uint32_t seed = 0; seed < 100; ++seed) {
    g->SetSeed(seed);
    g->Reset();
    std::set<int> slots(g->prePlacedSlots().begin(), g->prePlacedSlots().end());
    ASSERT_EQ(slots.size(), 3u) << "seed " << seed;
    std::vector<engine::GameObject*> given = GivenNeedles();
    ASSERT_EQ(given.size(), 3u);
    // Placed in the world wherever the disc has turned to.
    for (size_t i = 0; i < 3; ++i) {
      auto want = ShootNeedles::SlotPlacement(g->prePlacedSlots()[i], g->m_Radius());
      EXPECT_NEAR(given[i]->transform()->position().x, want.position.x, 1e-4);
      EXPECT_NEAR(given[i]->transform()->position().y, want.position.y, 1e-4);
      EXPECT_EQ(given[i]->transform()->parent(), g->container->transform());
    }
    for (int slot : slots) EXPECT_TRUE(slot >= 0 && slot < 10);
    game->Step();  // the last attempt's needles go
  }
  EXPECT_EQ(g->needleLeft(), 8);
}

TEST_F(NeedleGameTest, TheDiscTurnsATenthFasterPerLevelNumber) {
  for (auto [id, speed] : {std::pair{2000601, 2.4f}, std::pair{2000603, 2.6f}}) {
    BootMap(kNeedleLevel, [id = id] { LevelRow(kNeedleLevel)["ID"] = id; });
    ASSERT_TRUE(Launch());
    ShootNeedles* g = needles();
    ASSERT_TRUE(g && g->IsPlaying()) << id;
    EXPECT_NEAR(g->rotateSpeed, speed, 1e-5);
    float before = g->container->transform()->localRotation();
    game->Step(10);  // per frame, not per second
    float turned = std::fmod(g->container->transform()->localRotation() - before + 360, 360.0f);
    EXPECT_NEAR(turned, 10 * speed * 0.5f, 1e-3) << id;
  }
}

TEST_F(NeedleGameTest, ANeedleLandingOnAnotherStartsANewAttemptWithAShake) {
  BootMap();
  ASSERT_TRUE(Launch());
  ShootNeedles* g = needles();
  g->rotateSpeed = 0;  // the second needle lands where the first did
  auto* camera = g->cameraController->camera();
  engine::Vec3 rest = camera->transform()->position();
  g->Fire();
  ASSERT_TRUE(game->StepUntil([&] { return g->flyingNeedles().empty(); }, 1));
  if (g->attempt() == 1) {  // (unless a given needle sat at the bottom already)
    EXPECT_EQ(g->needleLeft(), 7);
    g->Fire();
    ASSERT_TRUE(game->StepUntil([&] { return g->attempt() == 2; }, 1));
  }
  EXPECT_EQ(g->attempt(), 2);
  EXPECT_EQ(g->needleLeft(), 8);
  EXPECT_TRUE(g->IsPlaying());
  EXPECT_EQ(GivenNeedles().size(), 3u);
  EXPECT_EQ(ui->TextOf("NeedleLeft"), "8");
  EXPECT_TRUE(g->cameraController->isShaking());
  EXPECT_TRUE(view()->isShowingHint());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), ShootNeedles::kFailSound), sounds.end());
  game->Step(3);
  ui->Screenshot("needle_failed");
  game->StepSeconds(0.3);
  EXPECT_FALSE(g->cameraController->isShaking());
  EXPECT_EQ(camera->transform()->position(), rest);  // put back exactly
  game->Step(2);
  int fired = 0;
  for (auto* n : engine::FindObjectsOfType<chatgame::Needle>()) fired += n->type == chatgame::ShootNeedleObjectType::Needle;
  EXPECT_EQ(fired, 0);  // every needle of the failed attempt is gone
  EXPECT_EQ(progress(), kNeedleLevel);
}

// Six needles spread round the disc, then the last two in flight side by side, so that
// both land in the same frame, on the same spot.
TEST_F(NeedleGameTest, TheLastNeedleWinsOnceEvenWhenTwoLandInOneFrame) {
  BootMap();
  ASSERT_TRUE(Launch());
  ShootNeedles* g = needles();
  for (engine::GameObject* given : GivenNeedles()) engine::Destroy(given);
  g->rotateSpeed = 0;  // the disc is turned by hand: each needle lands 50 degrees from the last
  for (int i = 0; i < 6; ++i) {
    g->container->transform()->SetLocalRotation(50.0f * i);
    g->Fire();
    ASSERT_TRUE(game->StepUntil([&] { return g->flyingNeedles().empty(); }, 1));
    game->Step(2);
  }
  EXPECT_EQ(g->attempt(), 1);
  g->container->transform()->SetLocalRotation(300);
  ASSERT_EQ(g->needleLeft(), 2);
  g->Fire();
  g->Fire();
  auto flying = g->flyingNeedles();
  ASSERT_EQ(flying.size(), 2u);
  float y = flying[0]->transform()->position().y;
  flying[0]->transform()->SetPosition({-1.5f, y, 0});
  flying[1]->transform()->SetPosition({1.5f, y, 0});
  ASSERT_TRUE(game->StepUntil([&] { return g->flyingNeedles().empty(); }, 1));
  EXPECT_FALSE(g->IsPlaying());
  game->StepSeconds(0.2);  // the two now touch: ignored after the win
  EXPECT_EQ(g->attempt(), 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 6"), 1);
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  EXPECT_TRUE(Showing(view()->successPanel));
  EXPECT_EQ(view()->successText->text(), "闯关成功");
  g->rotateSpeed = 5;
  float angle = g->container->transform()->localRotation();
  game->Step(5);
  EXPECT_EQ(g->container->transform()->localRotation(), angle);  // the disc has stopped
  g->Fire();
  EXPECT_TRUE(g->flyingNeedles().empty());  // and presses do nothing (none left anyway)
}

}  // namespace
