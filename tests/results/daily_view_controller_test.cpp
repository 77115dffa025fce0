// The check-in panel over the real main map: pushed on the first start of a day, covers
// and highlights by CheckInCount, each reward kind, one claim however fast the taps, and
// closing without a claim.
#include "base/scene_type.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "hub/main_view_controller.h"
#include "results/daily_view_controller.h"
#include "tests/support/screen_fixture.h"
#include "widgets/coin_effect.h"

#include <gtest/gtest.h>

#include <string>

namespace chatgame {
namespace {

class DailyViewTest : public testing_support::ScreenFixture {
 protected:
  // The map at level 3 with `count` claims stored and no check-in yet today (or, with
  // `due` false, one just now).
  // `friendDay`: day 2 gives a friend (the shipped cycle has no friend day).
  DailyViewController* BootMain(int count, bool due = true, bool friendDay = false) {
    MainViewController::m_OpenCount = 0;
    Boot(int(SceneType::Main), [=] {
      if (friendDay) DataManager::Instance()->dailyRewardDatas.at(1).type = DailyRewardType::Friend;
      engine::Settings().SetInt("CurrentProgress", 3);
      engine::Settings().SetInt("Charm", 100);
      engine::Settings().SetInt("CheckInCount", count);
      // Yesterday's claim (an absent time would restart the cycle).
      if (due) engine::Settings().SetString("LastCheckInTime", "2020-01-01 09:00:00");
      else GameManager::Instance()->UpdateCheckInTime();
    });
    game->StepSeconds(0.3);  // the map offers a due check-in 0.2 s after it starts
    return ViewManager::GetViewController<DailyViewController>();
  }
  bool Showing() { return game->IsActive("UICanvas/DailyView"); }
  static std::string Day(int n) { return "UICanvas/DailyView/Card/Days/Day" + std::to_string(n); }
  int Count() { return GameManager::Instance()->CheckInCount(); }
};

TEST_F(DailyViewTest, CoversAndHighlightFollowTheCount) {
  struct Case {
    int count;
    int today;  // 1-based
  } cases[] = {{0, 1}, {5, 6}, {6, 7}, {7, 1}, {13, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    DailyViewController* panel = BootMain(c.count);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(panel->coverCount(), c.today - 1);
    EXPECT_EQ(game->IsActive("UICanvas/DailyView/Card/Days/Highlight"), c.today <= 6);
    EXPECT_EQ(game->IsActive("UICanvas/DailyView/Card/Days/Day7Highlight"), c.today == 7);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(game->IsActive(Day(n) + "/Day"), n != c.today) << n;
    // Covers sit on the past days.
    if (c.today > 1) {
      engine::Vec3 cover = game->Find("Claimed1")->transform()->position();
      engine::Vec3 day1 = game->Find(Day(1))->transform()->position();
      EXPECT_NEAR(cover.x, day1.x, 0.5f);
      EXPECT_NEAR(cover.y, day1.y, 0.5f);
    }
    if (c.count == 0) ui->Screenshot("checkin_day1");
    if (c.count == 6) ui->Screenshot("checkin_day7");
  }
}

TEST_F(DailyViewTest, EachRewardKindPaysOnceAndThePanelClosesHalfASecondLater) {
  struct Case {
    int count;
    int charmGain;
    bool coins;
  } cases[] = {{0, 20, true}, {1, 0, false}, {4, 0, false}, {6, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    BootMain(c.count, true, true);
    ASSERT_TRUE(Showing());
    ASSERT_TRUE(ui->Tap(Day(c.count + 1)));
    ASSERT_TRUE(ui->Tap(Day(c.count + 1)));  // a second tap before the panel closes
    EXPECT_EQ(Count(), c.count + 1);
    EXPECT_EQ(GameManager::Instance()->Charm(), 100 + c.charmGain);
    EXPECT_EQ(CoinEffect::remembered() != nullptr, c.coins);
    EXPECT_TRUE(game->IsActive("UICanvas/DailyView/Card/Days/ClaimMask"));
    EXPECT_TRUE(Showing());
    game->StepSeconds(0.5);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(GameManager::Instance()->ShouldPopDailyCheckIn());
    if (c.count == 1) {
      EXPECT_EQ(DataManager::Instance()->GetFriendProgress(GameManager::kCheckInFriendId), 0);
    }
    if (c.count == 4) {
      EXPECT_EQ(engine::Settings().GetString("Wallpapers"), "[0,12]");
    }
  }
}

TEST_F(DailyViewTest, ClosingKeepsTheCountAndPostponesTheOffer) {
  BootMain(3);
  ASSERT_TRUE(ui->Tap("UICanvas/DailyView/Card/CloseBtn"));
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Count(), 3);
  EXPECT_NE(engine::Settings().GetString("LastCheckInTime"), "2020-01-01 09:00:00");
  EXPECT_FALSE(GameManager::Instance()->ShouldPopDailyCheckIn());
}

// Claimed today: the calendar button shows the days, and nothing can be claimed again.
TEST_F(DailyViewTest, TheCalendarButtonOnlyShowsTheDaysUntilTheNextIsDue) {
  DailyViewController* panel = BootMain(2, false);
  EXPECT_FALSE(Showing());
  std::string stored = engine::Settings().GetString("LastCheckInTime");
  ASSERT_TRUE(ui->Tap("DailyBtn"));
  ASSERT_TRUE(Showing());
  EXPECT_FALSE(panel->canClaim());
  EXPECT_EQ(panel->coverCount(), 2);
  EXPECT_EQ(ui->TextOf("UICanvas/DailyView/Card/Days/TodayTag"), "明天");
  ASSERT_TRUE(ui->Tap(Day(3)));
  EXPECT_EQ(Count(), 2);
  ASSERT_TRUE(ui->Tap("UICanvas/DailyView/Card/CloseBtn"));
  EXPECT_FALSE(Showing());
  EXPECT_EQ(engine::Settings().GetString("LastCheckInTime"), stored);
}

// Damaged stored values still open a panel on a real day: a negative count is put right
// at start (day 1), a huge one goes on from the day claimed.
TEST_F(DailyViewTest, ACountOutOfRangeStillOffersARealDay) {
  DailyViewController* panel = BootMain(-3);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(panel->todayIndex(), 0);
  ASSERT_TRUE(ui->Tap(Day(1)));
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(game->Logged("\"CheckInCount\" -3 is below 0"));
}

}  // namespace
}  // namespace chatgame
