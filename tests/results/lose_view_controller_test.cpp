// The lose screen driven headless: continuing costs 20 charm once and shows an
// interstitial; the video lets the player off; late rewards change nothing.
#include "tests/results/results_fixture.h"

#include "engine/ui/event_system.h"

namespace {

using chatgame::PelagorSimulatedBackend;

class LoseViewTest : public results_test::ResultsTest {};

constexpr const char* kContinue = "UICanvas/LoseView/Card/ContinueBtn";
constexpr const char* kAd = "UICanvas/LoseView/Card/AdBtn";

TEST_F(LoseViewTest, ContinueTakesTwentyOnceNeverBelowZero) {
  struct Case {
    int charm, left;
  };
  for (const Case& c : {Case{100, 80}, Case{15, 0}, Case{20, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.charm);
    auto* sim = BootResults(c.charm);
    game->StepSeconds(1);  // an interstitial has loaded
    OpenLose();
    ASSERT_TRUE(ui->Tap(kContinue));
    EXPECT_EQ(Charm(), c.left);
    EXPECT_FALSE(engine::EventSystem::current() && engine::EventSystem::current()->isActiveAndEnabled());
    ui->Tap(kContinue);  // a quick second tap reaches nothing
    EXPECT_EQ(Charm(), c.left);
    ASSERT_NE(sim->showingView(), nullptr);
    EXPECT_EQ(sim->showingView()->kind(), chatgame::SimulatedAdScreen::Kind::Interstitial);
    EXPECT_TRUE(ReachesMainMap());
    EXPECT_EQ(engine::Settings().GetInt("CurrentProgress"), 5);  // the lost level stays the newest
  }
}

TEST_F(LoseViewTest, VideoWatchedToItsRewardLetsThePlayerOff) {
  auto* sim = BootResults(50);
  game->StepSeconds(1);
  OpenLose();
  ui->Screenshot("lose_screen");
  ASSERT_TRUE(ui->Tap(kAd));
  ASSERT_NE(sim->showingView(), nullptr);
  game->StepSeconds(PelagorSimulatedBackend::kVideoSeconds + 0.1);
  ASSERT_TRUE(sim->WaitUntilDelivered());
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(Charm(), 50);
}

TEST_F(LoseViewTest, VideoClosedEarlyOrNotReadyKeepsTheScreen) {
  auto* sim = BootResults(50);
  OpenLose();
  ASSERT_TRUE(ui->Tap(kAd));  // nothing loaded yet: the toast
  EXPECT_EQ(ui->TextOf("ToastView"), "广告还没有准备好，请稍后再试");
  EXPECT_TRUE(game->IsActive("ToastView"));
  game->StepSeconds(1);
  ASSERT_TRUE(ui->Tap(kAd));
  game->StepSeconds(1);
  ASSERT_TRUE(ui->Tap("AdCloseBtn"));
  ASSERT_TRUE(sim->WaitUntilDelivered());
  game->StepSeconds(0.5);
  EXPECT_EQ(game->activeSceneIndex(), results_test::kResultsScene);
  EXPECT_TRUE(ui->IsVisible(kContinue));
  // Either way back still works, once.
  ASSERT_TRUE(ui->Tap(kContinue));
  EXPECT_EQ(Charm(), 30);
}

TEST_F(LoseViewTest, RewardsArrivingAfterContinueChangeNothing) {
  auto* sim = BootResults(50);
  OpenLose();
  ASSERT_TRUE(ui->Tap(kAd));  // not ready: the let-off callback is stored all the same
  ASSERT_TRUE(ui->Tap(kContinue));
  // The SDK then floods the game with rewarded closes from its thread.
  for (int i = 0; i < 100; ++i) sim->DeliverFromSdkThread(1003, 1);
  ASSERT_TRUE(sim->WaitUntilDelivered());
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(Charm(), 30);
}

}  // namespace
