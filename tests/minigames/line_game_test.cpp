// The line game's rules in its real scene: the line's points, a wall met on the way, a
// lifted finger, the characters' animations, the win, and every preset traced to its goal.
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "minigames/line/line_maze_presets.h"
#include "minigames/orthographic_camera_controller.h"
#include "tests/minigames/line_game_fixture.h"

namespace {

using chatgame::DrawLine;
using namespace minigame_testing;

constexpr engine::Vec2 kInStart{0, -7.5f};

TEST_F(LineGameTest, PointsCloserThanAFifthOfAUnitAreSkipped) {
  ASSERT_TRUE(LaunchLine());
  DrawLine* g = line();
  ASSERT_TRUE(g && g->IsPlaying());
  EXPECT_TRUE(Showing(g->guide));  // level 1's hint, until a stroke begins
  Press(kInStart);
  EXPECT_TRUE(g->isDrawing());
  EXPECT_FALSE(Showing(g->guide));
  EXPECT_EQ(LinePoints(), 1);
  MoveTo({0, -7.35f});  // 0.15 from the last point
  EXPECT_EQ(LinePoints(), 1);
  MoveTo({0, -7.28f});  // 0.22
  EXPECT_EQ(LinePoints(), 2);
  MoveTo({0.12f, -7.13f});  // 0.19
  EXPECT_EQ(LinePoints(), 2);
  EXPECT_NEAR(g->lastTouchPoint().y, -7.28f, 0.01f);
  MoveTo({0.12f, -7.0f});  // 0.30
  ASSERT_EQ(LinePoints(), 3);
  for (int i = 1; i < LinePoints(); ++i)
    EXPECT_GT((g->lineRenderer->GetPosition(i) - g->lineRenderer->GetPosition(i - 1)).Length(), DrawLine::kMinPointDistance);
  EXPECT_EQ(g->failures(), 0);
}

TEST_F(LineGameTest, ASwipeAcrossAWallFailsAndTheCharactersStandAgainAfterHalfASecond) {
  ASSERT_TRUE(LaunchLine());
  DrawLine* g = line();
  auto* camera = g->camera.get();
  engine::Vec3 rest = camera->transform()->position();
  EXPECT_TRUE(AllCharacters("stand"));
  Press({0, -7.0f});
  // Out of the start area, through the maze's way in, and across the wall above in one
  // frame: no line point falls on the wall, the cast between the two finds it.
  MoveTo({0, -3.5f});
  EXPECT_EQ(g->failures(), 1);
  EXPECT_FALSE(g->isDrawing());
  EXPECT_EQ(LinePoints(), 0);
  EXPECT_TRUE(g->IsPlaying());
  EXPECT_EQ(SoundsNamed(DrawLine::kFailSound), 1);
  EXPECT_TRUE(camera->GetComponent<chatgame::OrthographicCameraController>()->isShaking());
  EXPECT_TRUE(view()->isShowingHint());
  EXPECT_EQ(view()->hintText->text(), DrawLine::kWallHint);
  EXPECT_TRUE(AllCharacters("lose"));
  game->Step(2);
  ui->Screenshot("line_failed");

  // A second failure before they stand: they stand half a second after the latest one.
  game->StepSeconds(0.2);
  Lift();
  Press(kInStart);
  EXPECT_TRUE(g->isDrawing());  // drawing again at once
  Lift();
  EXPECT_EQ(g->failures(), 2);
  EXPECT_EQ(view()->hintText->text(), DrawLine::kLiftHint);
  game->StepSeconds(0.4);
  EXPECT_TRUE(AllCharacters("lose"));
  game->StepSeconds(0.15);
  EXPECT_TRUE(AllCharacters("stand"));
  EXPECT_EQ(camera->transform()->position(), rest);
  EXPECT_EQ(progress(), kLineLevel);
}

TEST_F(LineGameTest, APressOutsideTheStartDrawsNothingAndItsReleaseFailsNothing) {
  ASSERT_TRUE(LaunchLine());
  DrawLine* g = line();
  Press({3.5f, -5.3f});
  MoveTo({3.5f, -5.0f});
  EXPECT_FALSE(g->isDrawing());
  EXPECT_EQ(LinePoints(), 0);
  Lift();
  EXPECT_EQ(g->failures(), 0);
  EXPECT_EQ(SoundsNamed(DrawLine::kFailSound), 0);
  EXPECT_TRUE(Showing(g->guide));
}

// The cast reports only colliders it enters. From inside the start area it sees the wall
// beyond (the area does not hide it); entering the area from outside, the area is the
// first collider met and a wall behind it goes unseen in that frame.
TEST_F(LineGameTest, TheCastTakesTheFirstColliderItEnters) {
  ASSERT_TRUE(LaunchLine());
  DrawLine* g = line();
  Press({1.0f, -7.7f});
  MoveTo({3.0f, -7.7f});  // across the pocket's side wall into the courier's room
  EXPECT_EQ(g->failures(), 1);
  Lift();

  Press({0, -7.0f});
  MoveTo({0, -5.5f});  // into the maze
  ASSERT_TRUE(g->isDrawing());
  MoveTo({2.3f, -8.8f});  // back through the way in, the start area first, the side wall behind it
  EXPECT_EQ(g->failures(), 1);
  EXPECT_TRUE(g->isDrawing());
}

TEST_F(LineGameTest, ReachingTheGoalWinsOnceAndTheCharactersCheer) {
  ASSERT_TRUE(LaunchLine());
  DrawLine* g = line();
  std::vector<engine::Vec2> way = chatgame::ResampleLinePath(chatgame::PlanLinePath(*g), 0.15f);
  ASSERT_GT(way.size(), 20u);
  Press(way.front());
  size_t half = way.size() / 2;
  Trace({way.begin(), way.begin() + long(half)});
  EXPECT_TRUE(g->isDrawing());
  ui->Screenshot("line_play");
  Trace({way.begin() + long(half) - 1, way.end()});
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_EQ(g->failures(), 0);
  EXPECT_TRUE(AllCharacters("win1"));
  EXPECT_TRUE(Showing(view()->successPanel));
  EXPECT_EQ(view()->successText->text(), "闯关成功");
  EXPECT_EQ(progress(), kLineLevel + 1);
  EXPECT_GT(LinePoints(), 10);  // the winning line stays
  game->Step(30);
  ui->Screenshot("line_won");

  // Lifting the finger after the win fails nothing; presses draw nothing.
  Lift();
  Press(kInStart);
  MoveTo({0, -7.0f});
  Lift();
  game->StepSeconds(0.6);
  EXPECT_EQ(g->failures(), 0);
  EXPECT_EQ(SoundsNamed(DrawLine::kFailSound), 0);
  EXPECT_TRUE(AllCharacters("win1"));
  EXPECT_EQ(LinesWith("#W# Finish level: 18"), 1);
  EXPECT_EQ(progress(), kLineLevel + 1);
}

// Each preset's maze leaves a free way, and tracing it wins.
class LinePresetTest : public LineGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinePresetTest, IsWonByTracingItsFreeWay) {
  int key = GetParam();
  ASSERT_TRUE(LaunchLine(2000900 + key));
  DrawLine* g = line();
  ASSERT_TRUE(g && g->IsPlaying());
  ASSERT_NE(g->layout(), nullptr);
  EXPECT_EQ(g->layout()->name(), "Layout " + std::to_string(key));
  EXPECT_EQ(Showing(g->guide), key == 1);
  std::vector<engine::Vec2> way = chatgame::ResampleLinePath(chatgame::PlanLinePath(*g), 0.15f);
  ASSERT_FALSE(way.empty());
  Press(way.front());
  Trace({way.begin(), way.begin() + long(way.size() * 3 / 5)});
  ui->Screenshot("line_preset_" + std::to_string(key));
  Trace({way.begin() + long(way.size() * 3 / 5) - 1, way.end()});
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_EQ(g->failures(), 0);
  EXPECT_EQ(progress(), kLineLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Presets, LinePresetTest, ::testing::Values(1, 2, 3));

TEST(LineMazeText, RefusesWhatIsNotAMaze) {
  std::vector<std::string> good = chatgame::LineMazePresets().front().objects.front().rows;
  std::string problem;
  EXPECT_FALSE(chatgame::LineMazeWalls(good, &problem).empty());
  EXPECT_EQ(problem, "");
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
    const char* says;
  };
  const Case cases[] = {
      {"a line short", [](auto& rows) { rows.pop_back(); }, "the maze has 10 lines, not 11"},
      {"a short line", [](auto& rows) { rows[3].pop_back(); }, "maze line 4 is 15 characters long, not 16"},
      {"a stray character", [](auto& rows) { rows[1][4] = '#'; }, "maze line 2 has '#' at column 5"},
      {"the goal walled off", [](auto& rows) { rows[0] = "+--+--+--+--+--+"; }, "open to the goal above"},
      {"the start walled off", [](auto& rows) { rows[10] = "+--+--+--+--+--+"; }, "and to the start below"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = good;
    c.spoil(rows);
    problem.clear();
    EXPECT_TRUE(chatgame::LineMazeWalls(rows, &problem).empty()) << c.name;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
  }
}

}  // namespace
