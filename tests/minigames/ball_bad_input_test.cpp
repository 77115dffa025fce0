// A ball level that cannot be played: no preset for its number, a preset with no balls, a
// piece the sheet lacks, a wall of no length, a lamp that starts in the jar. Each is logged
// with what is wrong; the notice shows; nothing is won, however long the scene runs.
#include "engine/ui/text.h"
#include "tests/minigames/ball_game_fixture.h"

namespace {

using chatgame::PhysicsGame;
using namespace minigame_testing;

struct BrokenCase {
  const char* name;
  int levelId;
  std::function<void(PhysicsGame&)> edit;
  const char* logged;
};

class BrokenBallLevel : public BallGameTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBallLevel, IsLoggedShowsTheNoticeAndNeverWins) {
  const BrokenCase& c = GetParam();
  ASSERT_TRUE(LaunchBall(c.levelId, c.edit));
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::PhysicsGame));
  bool found = false;
  for (auto& line : game->logLines())
    found = found || (line.find("Mini-game level 13") != std::string::npos && line.find(c.logged) != std::string::npos);
  EXPECT_TRUE(found) << "no error line with \"" << c.logged << "\"";
  PhysicsGame* g = ballGame();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isUnplayable());
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_TRUE(view()->isShowingNotice());
  EXPECT_FALSE(ui->IsVisible("Guide"));
  g->CheckCollected();
  game->StepSeconds(1.0);
  EXPECT_FALSE(g->winRecorded());
  EXPECT_FALSE(g->isFailing());
  EXPECT_FALSE(Showing(view()->successPanel));
  EXPECT_EQ(progress(), kBallLevel);
  ASSERT_TRUE(ui->Tap("NoticeBackBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBallLevel,
    ::testing::Values(
        BrokenCase{"NoPresetForTheLevelNumber", 2000809, {}, "there is no ball preset \"9\""},
        BrokenCase{"NoBalls", 2000801, [](PhysicsGame& g) { g.levels[0].objects[0].balls.clear(); },
                   "ball preset \"1\" is broken: it has no balls"},
        BrokenCase{"EmptyPreset", 2000801, [](PhysicsGame& g) { g.levels[0].objects.clear(); },
                   "there is no ball preset \"1\""},
        BrokenCase{"MissingPaddleSprite", 2000801, [](PhysicsGame& g) { g.levels[0].objects[0].skin = "gone"; },
                   "needs the sprite \"ball_paddle_gone\", which Atlas/minigame_ball does not have"},
        BrokenCase{"WallOfNoLength", 2000801,
                   [](PhysicsGame& g) { g.levels[0].objects[0].walls.push_back({{{2, 9}, {2, 9}}}); },
                   "wall 4 has a segment of no length"},
        BrokenCase{"LampStartsInTheJar", 2000801,
                   [](PhysicsGame& g) { g.levels[0].objects[0].balls.push_back({{4.4f, 1.5f}, false}); },
                   "ball 6 starts below the collecting line"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
