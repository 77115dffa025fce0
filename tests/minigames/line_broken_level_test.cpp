// A line level that cannot be played: no preset for its level number, a preset without a
// layout or without walls, no goal, a wall or an area of zero size. Each is logged with
// what is wrong; the notice shows with the way back; nothing is drawn or won.
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "minigames/line/line_game_scene.h"
#include "minigames/line/wall.h"
#include "tests/minigames/line_game_fixture.h"

namespace {

using chatgame::DrawLine;
using namespace minigame_testing;

struct BrokenCase {
  const char* name;
  int levelId;
  std::function<void(DrawLine&)> spoil;  // applied to the scene as it is built
  const char* logged;
};

class BrokenLineLevel : public LineGameTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLineLevel, IsLoggedShowsTheNoticeAndIsNeverWon) {
  const BrokenCase& c = GetParam();
  ASSERT_TRUE(LaunchLine(c.levelId, [&c] {
    if (!c.spoil) return;
    engine::SceneManager::Register(chatgame::kLineDrawingScene, "LineGame", [spoil = c.spoil](engine::Scene& scene) {
      chatgame::BuildLineGameScene(scene);
      spoil(*engine::FindObjectOfType<DrawLine>(true));
    });
  }));
  DrawLine* g = line();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(game->Logged(c.logged)) << c.logged;
  EXPECT_TRUE(game->Logged("Mini-game level 18"));
  EXPECT_TRUE(g->isUnplayable());
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_TRUE(view()->isShowingNotice());
  EXPECT_TRUE(ui->IsVisible("BackBtn"));
  if (std::string(c.name) == "NoWalls") ui->Screenshot("line_broken_level");

  Press({0, -7.5f});
  MoveTo({0, -7.0f});
  Lift();
  g->Win();
  game->StepSeconds(0.5);
  EXPECT_FALSE(g->isDrawing());
  EXPECT_EQ(g->failures(), 0);
  EXPECT_FALSE(Showing(view()->successPanel));
  EXPECT_EQ(progress(), kLineLevel);
  ASSERT_TRUE(ui->Tap("NoticeBackBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
}

engine::BoxCollider2D* firstWall(DrawLine& g) {
  auto walls = g.walls.front().objects.front()->GetComponentsInChildren<chatgame::Wall>(true);
  return walls.front()->GetComponent<engine::BoxCollider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLineLevel,
    ::testing::Values(
        BrokenCase{"NoPresetForTheLevelNumber", 2000909, {}, "there is no line preset for level number 9"},
        BrokenCase{"NoLayout", 2000901, [](DrawLine& g) { g.walls.front().objects.clear(); },
                   "line preset \"1\" has no wall layout"},
        BrokenCase{"NoWalls", 2000901,
                   [](DrawLine& g) { g.walls.front().objects = {engine::Ref(engine::GameObject::Create("Empty"))}; },
                   "line preset \"1\" has no walls"},
        BrokenCase{"NoGoal", 2000901, [](DrawLine& g) { g.goalPoint = nullptr; }, "the line scene has no goal area"},
        BrokenCase{"AWallOfZeroSize", 2000901, [](DrawLine& g) { firstWall(g)->SetSize({0.34f, 0}); },
                   "line preset \"1\": the wall \"Wall 1\" has zero size"},
        BrokenCase{"AGoalOfZeroSize", 2000901, [](DrawLine& g) { g.goalPoint->SetSize({0, 0}); },
                   "the line scene's area \"GoalPoint\" has zero size"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
