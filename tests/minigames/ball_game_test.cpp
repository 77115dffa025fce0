// The ball game's rules in its real scene: the collecting test, the paddles' drag with its
// limits and press area, colour passing only while playing, the failed attempt's fade and
// reload.
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "tests/minigames/ball_game_fixture.h"
#include "widgets/transition_canvas.h"

namespace {

using chatgame::PhysicsBall;
using chatgame::PhysicsGame;
using chatgame::PhysicsGameLevel;
using namespace minigame_testing;

enum class Outcome { Nothing, Win, Fail };

struct Placed {
  bool gray;
  float y;  // 3.6 is the collecting line
};

struct CollectCase {
  const char* name;
  std::vector<Placed> balls;  // in the game's order
  Outcome outcome;
};

class BallCollecting : public BallGameTest, public ::testing::WithParamInterface<CollectCase> {};

// The balls are put where the case says and the test runs once, before any physics step
// could move them.
TEST_P(BallCollecting, DecidesByColourAndHeightInOrder) {
  const CollectCase& c = GetParam();
  std::vector<Placed> balls = c.balls;
  ASSERT_TRUE(LaunchBall(2000801, [balls](PhysicsGame& g) {
    PhysicsGameLevel level{.skin = "1"};
    for (size_t i = 0; i < balls.size(); ++i) level.balls.push_back({{2.0f + float(i), 12.0f}, balls[i].gray});
    g.levels[0].objects[0] = level;
  }));
  PhysicsGame* g = ballGame();
  ASSERT_TRUE(g->IsPlaying());
  ASSERT_EQ(g->balls().size(), balls.size());
  for (size_t i = 0; i < balls.size(); ++i) {
    Put(ball(i), {2.0f + float(i), balls[i].y});
    ASSERT_EQ(ball(i)->isGray, balls[i].gray);
  }
  g->CheckCollected();
  g->CheckCollected();  // the test runs every step: still one result
  EXPECT_EQ(g->winRecorded(), c.outcome == Outcome::Win);
  EXPECT_EQ(g->isFailing(), c.outcome == Outcome::Fail);
  EXPECT_EQ(g->IsPlaying(), c.outcome == Outcome::Nothing);
  game->Step();
  EXPECT_EQ(LinesWith("#W# Finish level: 13"), c.outcome == Outcome::Win ? 1 : 0);
  EXPECT_EQ(progress(), c.outcome == Outcome::Win ? kBallLevel + 1 : kBallLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BallCollecting,
    ::testing::Values(
        CollectCase{"AllLitAndBelow", {{false, 1.0f}, {false, 2.0f}, {false, 3.5f}}, Outcome::Win},
        CollectCase{"OneLitStillAbove", {{false, 1.0f}, {false, 5.0f}, {false, 1.0f}}, Outcome::Nothing},
        CollectCase{"OnTheLineIsNotBelow", {{false, 1.0f}, {false, 3.6f}}, Outcome::Nothing},
        CollectCase{"GreyBelowFirst", {{true, 1.0f}, {false, 1.0f}, {false, 1.0f}}, Outcome::Fail},
        CollectCase{"GreyBelowLastStopsTheCount", {{false, 1.0f}, {false, 1.0f}, {true, 1.0f}}, Outcome::Fail},
        CollectCase{"GreyStillAbove", {{false, 1.0f}, {true, 8.0f}, {false, 1.0f}}, Outcome::Nothing},
        CollectCase{"NothingFallenYet", {{true, 9.0f}, {false, 9.0f}}, Outcome::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallGameTest, AFailedAttemptFadesOutAndTheLevelLoadsAfresh) {
  ASSERT_TRUE(LaunchBall());
  PhysicsGame* g = ballGame();
  int serial = engine::SceneManager::loadSerial();
  ASSERT_TRUE(ball(0)->isGray);  // the shipped level 1 starts with its grey lamps
  Put(ball(0), {4.4f, 2.0f});
  game->Step(2);
  EXPECT_TRUE(g->isFailing());
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_TRUE(chatgame::TransitionCanvas::Instance()->isBlockingInput());
  game->Step(12);
  EXPECT_TRUE(view()->isShowingHint());
  ui->Screenshot("ball_failed");
  ASSERT_TRUE(game->StepUntil([&] { return engine::SceneManager::loadSerial() != serial; }, 1.0));
  game->StepSeconds(0.7);
  PhysicsGame* again = ballGame();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsPlaying());
  EXPECT_FALSE(again->isFailing());
  EXPECT_TRUE(again->balls().at(0)->isGray);
  EXPECT_GT(again->balls().at(0)->transform()->position().y, 10);  // back in its pen
  EXPECT_FALSE(chatgame::TransitionCanvas::Instance()->isBlockingInput());
  EXPECT_EQ(LinesWith("#W# Start level: 13"), 2);
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
  EXPECT_EQ(progress(), kBallLevel);
}

// Through the real touch input: the press picks the paddle (its picture grown 1.2 times),
// the drag follows the finger's movement, not its place.
TEST_F(BallGameTest, APaddleDraggedPastItsLimitWaitsThereAndComesBackAtOnce) {
  ASSERT_TRUE(LaunchBall());
  PhysicsGame* g = ballGame();
  ASSERT_EQ(g->handlers().size(), 2u);
  engine::Transform* paddle = g->handlers()[0]->transform();
  engine::Vec2 at = paddle->position().xy();
  ASSERT_NEAR(at.x, 4.4f, 1e-4);
  EXPECT_TRUE(ui->IsVisible("Guide"));
  auto x = [&] { return paddle->position().x; };

  // A press just beyond the picture but inside its 1.2-times area takes the paddle.
  engine::Rect picture = g->handlers()[0]->GetComponentInChildren<engine::SpriteRenderer>()->bounds();
  engine::Vec2 press{picture.xMax() + picture.width * 0.08f, at.y};
  engine::Input::PointerDown(ScreenOf(press));
  game->Step();
  EXPECT_EQ(g->currentHandler(), paddle->gameObject());
  EXPECT_FALSE(ui->IsVisible("Guide"));
  engine::Input::PointerMove(ScreenOf(press + engine::Vec2{-2.0f, 0.3f}));  // up or down changes nothing
  game->Step();
  EXPECT_NEAR(x(), 2.4f, 0.02f);
  EXPECT_NEAR(paddle->position().y, at.y, 1e-5);
  engine::Input::PointerMove(ScreenOf(press + engine::Vec2{-6.0f, 0}));  // past the limit
  game->Step();
  EXPECT_NEAR(x(), PhysicsGame::kHandlerMinX, 1e-4);
  engine::Input::PointerMove(ScreenOf(press + engine::Vec2{-7.0f, 0}));
  game->Step();
  EXPECT_NEAR(x(), PhysicsGame::kHandlerMinX, 1e-4);
  engine::Input::PointerMove(ScreenOf(press + engine::Vec2{-6.5f, 0}));  // back: it moves at once
  game->Step();
  EXPECT_NEAR(x(), PhysicsGame::kHandlerMinX + 0.5f, 0.02f);
  engine::Input::PointerMove(ScreenOf(press + engine::Vec2{6.0f, 0}));
  game->Step();
  EXPECT_NEAR(x(), PhysicsGame::kHandlerMaxX, 1e-4);
  engine::Input::PointerUp(ScreenOf(press + engine::Vec2{6.0f, 0}));
  game->Step();
  EXPECT_EQ(g->currentHandler(), nullptr);

  // A press beyond the 1.2-times area drags nothing, however the finger moves.
  float before = x();
  engine::Rect now = g->handlers()[0]->GetComponentInChildren<engine::SpriteRenderer>()->bounds();
  engine::Vec2 miss{now.center().x, now.yMin() - now.height * 0.2f};
  engine::Input::PointerDown(ScreenOf(miss));
  game->Step();
  engine::Input::PointerMove(ScreenOf(miss + engine::Vec2{-3, 0}));
  game->Step();
  engine::Input::PointerUp(ScreenOf(miss + engine::Vec2{-3, 0}));
  game->Step();
  EXPECT_EQ(x(), before);
}

// Lit A touches grey B; greys C and D touch each other; grey E waits alone, and lit F is
// put against it only once the game is over.
TEST_F(BallGameTest, ColourPassesFromLitToGreyOnlyWhilePlaying) {
  ASSERT_TRUE(LaunchBall(2000801, [](PhysicsGame& g) {
    PhysicsGameLevel level{.skin = "1"};
    level.walls.push_back({{{-0.5f, 8.0f}, {9.3f, 8.0f}}});
    float y = 8.0f + chatgame::kWallThickness / 2 + chatgame::kBallRadius + 0.005f;
    level.balls = {{{1.0f, y}, false}, {{1.72f, y}, true}, {{4.0f, y}, true},
                   {{4.72f, y}, true}, {{7.5f, y}, true},  {{8.9f, 12.0f}, false}};
    g.levels[0].objects[0] = level;
  }));
  PhysicsGame* g = ballGame();
  const engine::Color greyTint = ball(1)->gray;
  game->StepSeconds(0.3);
  EXPECT_FALSE(ball(1)->isGray);
  EXPECT_NE(ball(1)->color(), greyTint);
  EXPECT_FALSE(ball(0)->isGray);  // a lit ball never turns grey
  EXPECT_TRUE(ball(2)->isGray);
  EXPECT_TRUE(ball(3)->isGray);
  EXPECT_EQ(ball(2)->color(), greyTint);

  g->Win();
  ASSERT_FALSE(g->IsPlaying());
  Put(ball(5), {7.5f + 0.72f, ball(4)->transform()->position().y});
  ball(5)->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  game->StepSeconds(0.3);
  EXPECT_LT((ball(5)->transform()->position().xy() - ball(4)->transform()->position().xy()).Length(), 0.75f);
  EXPECT_TRUE(ball(4)->isGray);
  EXPECT_EQ(ball(4)->color(), greyTint);
}

// A lamp dropped onto the others knocks once it lands; lamps settling side by side do not.
TEST_F(BallGameTest, ALampLandingKnocks) {
  ASSERT_TRUE(LaunchBall());
  game->StepSeconds(0.5);  // the lamps settle in their pens
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), PhysicsBall::kHitSound), 0);
  PhysicsGame* g = ballGame();
  engine::Input::PointerDown(ScreenOf(g->handlers()[1]->transform()->position().xy()));
  game->Step();
  engine::Input::PointerMove(ScreenOf(g->handlers()[1]->transform()->position().xy() + engine::Vec2{-2.5f, 0}));
  game->Step();
  engine::Input::PointerUp(ScreenOf(g->handlers()[1]->transform()->position().xy()));
  EXPECT_TRUE(game->StepUntil([&] { return std::count(sounds.begin(), sounds.end(), PhysicsBall::kHitSound) > 0; }, 3));
}

}  // namespace
