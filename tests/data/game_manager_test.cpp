/*
 * Checks the player's stored state: charm, owned skins, friend unlocks and the daily check-in.
 * Manager() brings the game manager up on the fixture's content, and the tests then compare its
 * getters with the raw values in store() and the analytics lines in Events(). Check-in rests on
 * two stored values, the time of the last one and a running count whose remainder by 7 picks the
 * reward, so many tests set these directly instead of waiting for days to pass.
 */
#include "data/check_in_time.h"
#include "tests/data/content_fixture.h"

#include <ctime>
#include <limits>

namespace chatgame {
namespace {

class GameManagerTest : public testing_support::ContentFixture {
 protected:
  // Gives a time in the stored format, cut to whole seconds: 23.5 hours is 84600 seconds back. A
  // negative argument lies in the future, so -2 means two hours from now.
  static std::string HoursAgo(double hours) { return FormatCheckInTime(std::time(nullptr) - std::time_t(hours * 3600)); }
};

TEST_F(GameManagerTest, ANewInstallStartsWithItsDefaultsAndTwoSkinEvents) {
  GameManager* manager = Manager();
  EXPECT_EQ(manager->CurrentProgress(), 1);
  EXPECT_EQ(manager->Charm(), 100);
  EXPECT_EQ(store().GetString("Wallpapers"), "[0]");
  EXPECT_EQ(store().GetString("Avatars"), "[0]");
  // The skin value is the number of skins owned so far, wallpapers and avatars together, and not
  // an item's id: both items here have id 0. Wallpaper 12 in a later test therefore reports 3.
  EXPECT_EQ(Events(), (std::vector<std::string>{R"(skin_unlock {"skin":"1"})", R"(skin_unlock {"skin":"2"})"}));
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  ASSERT_NE(manager->CurrentLevelData(), nullptr);
  EXPECT_EQ(manager->CurrentLevelData()->level, -1);
  EXPECT_EQ(manager->CurrentLevelData()->miniGameLevelNumber, 1);
  EXPECT_TRUE(manager->ShouldPopDailyCheckIn());
  EXPECT_EQ(manager->GetCurrentDailyRewardIdx(), 0);

  // The next run changes nothing.
  manager->SetCharm(30);
  engine::Destroy(manager->gameObject());
  Step();
  ClearEvents();
  manager = GameManager::Instance();
  EXPECT_EQ(manager->Charm(), 30);
  EXPECT_EQ(store().GetString("Wallpapers"), "[0]");
  EXPECT_TRUE(Events().empty());
}

TEST_F(GameManagerTest, CharmNeverGoesBelowZero) {
  GameManager* manager = Manager();
  manager->SetCharm(5);
  manager->SpendCoin(20);
  EXPECT_EQ(manager->Charm(), 0);
  // The 15 missing from the last purchase are not kept as a debt: 0 + 15 - 10 gives 5.
  manager->GainCoin(15);
  manager->SpendCoin(10);
  EXPECT_EQ(manager->Charm(), 5);
}

TEST_F(GameManagerTest, UnlockingAnOwnedSkinSendsNothing) {
  GameManager* manager = Manager();
  ClearEvents();
  manager->UnlockWallpaper(0);
  manager->UnlockAvatar(0);
  EXPECT_TRUE(Events().empty());
  manager->UnlockWallpaper(12);
  EXPECT_EQ(store().GetString("Wallpapers"), "[0,12]");
  EXPECT_EQ(Events(), std::vector<std::string>{R"(skin_unlock {"skin":"3"})"});
}

TEST_F(GameManagerTest, RedDotOnlyForAffordableLockedCharmFriends) {
  // Friend 3 costs 150 charm, and having exactly that much is enough. Progress -1 means locked and
  // 0 unlocked, so in the last case 9999 charm shows no dot: there is nobody left to buy. That
  // case also leaves friend 3 unlocked for the check after the loop.
  struct Case {
    int charm;
    int friend3Progress;
    bool dot;
  } cases[] = {{149, -1, false}, {150, -1, true}, {9999, 0, false}};
  GameManager* manager = Manager();
  for (const Case& c : cases) {
    manager->SetCharm(c.charm);
    Data()->SetFriendProgress(3, c.friend3Progress);
    // Friends 1 (ByLevel) and 2 (BySignIn) stay locked and never count.
    EXPECT_EQ(manager->ShouldShowRedDot(), c.dot) << c.charm;
  }
  EXPECT_TRUE(manager->IsFriendLocked(1));
  EXPECT_FALSE(manager->IsFriendLocked(3));
}

TEST_F(GameManagerTest, CheckInIsDueAfterADayOfTheStoredLocalTime) {
  GameManager* manager = Manager();
  // A slightly future time is tolerated and not due, but one two days ahead counts as due;
  // otherwise a wrong clock could hold the reward back until that date. Text that cannot be read
  // is due as well, including a well-formed date that does not exist, such as 30 February.
  struct Case {
    std::string stored;
    bool due;
    const char* line;
  } cases[] = {
      {HoursAgo(25), true, "Check in span: 25"},
      {HoursAgo(23.5), false, "Check in span: 23.5"},
      {HoursAgo(-2), false, "hours in the future"},  // a clock put back a little
      {HoursAgo(-48), true, "hours in the future"},  // not a time this clock wrote
      {"12/23/2026 2:05:00 PM", true, "is not a date and time"},
      {"2026-02-30 10:00:00", true, "is not a date and time"},
  };
  for (const Case& c : cases) {
    store().SetString("LastCheckInTime", c.stored);
    manager->SetCheckInCount(3);
    info.clear();
    problems.clear();
    EXPECT_EQ(manager->ShouldPopDailyCheckIn(), c.due) << c.stored;
    EXPECT_TRUE(Logged(info, c.line) || Logged(problems, c.line)) << c.stored;
    EXPECT_EQ(manager->CheckInCount(), 3);  // only a missing time resets the cycle
  }
  store().DeleteKey("LastCheckInTime");
  EXPECT_TRUE(manager->ShouldPopDailyCheckIn());
  // The call above did the reset: the loop had left the count at 3.
  EXPECT_EQ(manager->CheckInCount(), 0);
}

TEST_F(GameManagerTest, ClaimingWalksTheSevenDayCycle) {
  GameManager* manager = Manager();
  manager->SetCheckInCount(6);
  manager->SetCharm(0);
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());  // day 7
  EXPECT_EQ(manager->Charm(), 20);
  EXPECT_EQ(manager->GetCurrentDailyRewardIdx(), 0);
  EXPECT_FALSE(manager->ShouldPopDailyCheckIn());  // claimed just now

  // Day 2 unlocks friend 2, day 5 wallpaper 12, whatever their amount says.
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
  EXPECT_EQ(Data()->GetFriendProgress(2), 0);
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
  manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
  EXPECT_EQ(store().GetString("Wallpapers"), "[0,12]");
  // Day 7 gave 20, and days 1, 3 and 4 add 60 between them; days 2 and 5 add no charm.
  EXPECT_EQ(manager->Charm(), 80);

  // Closing the screen without claiming only postpones the offer.
  store().SetString("LastCheckInTime", HoursAgo(30));
  manager->UpdateCheckInTime();
  // Count 7 plus five claims; the postponed day is still next, at index 12 % 7 = 5.
  EXPECT_EQ(manager->CheckInCount(), 12);
  EXPECT_FALSE(manager->ShouldPopDailyCheckIn());
}

TEST_F(GameManagerTest, TheFriendDayOfALaterCycleKeepsTheFriendsProgress) {
  GameManager* manager = Manager();
  manager->ClaimDailyReward(1);
  Data()->SetFriendProgress(2, 2);
  ClearEvents();
  manager->ClaimDailyReward(1);
  // The reward opens a friend who is still locked. Writing 0 again would throw away the two chats
  // already read.
  EXPECT_EQ(Data()->GetFriendProgress(2), 2);
  EXPECT_TRUE(Events().empty());
}

// A damaged stored count still names a day, and the claim goes on from that day.
TEST_F(GameManagerTest, AStoredCountOutOfRangeGoesOnFromTheDayItNames) {
  GameManager* manager = Manager();
  // The index is a remainder that is never negative: -3 gives 4, where a plain C++ % would give
  // -3. A count out of range is replaced by day + 1 on claiming, so the largest int, with
  // remainder 1, becomes 2 and does not overflow. 13 is in range and simply goes on to 14.
  struct Case {
    int stored, day, after;
  } cases[] = {{-3, 4, 5}, {std::numeric_limits<int>::max(), 1, 2}, {13, 6, 14}};
  for (const Case& c : cases) {
    manager->SetCheckInCount(c.stored);
    EXPECT_EQ(manager->GetCurrentDailyRewardIdx(), c.day) << c.stored;
    manager->ClaimDailyReward(manager->GetCurrentDailyRewardIdx());
    EXPECT_EQ(manager->CheckInCount(), c.after) << c.stored;
  }
  EXPECT_TRUE(Logged(problems, "\"CheckInCount\" -3 is out of range"));
}

// A friend who asks for a number of avatars and wallpapers comes with the item that
// completes it (the first run's two default items count), and only while locked.
TEST_F(GameManagerTest, ACollectionFriendComesWithTheItemThatCompletesTheCount) {
  AddFriend(4, "叶子", "ByAvatarOrWallpaper", 4, 1);
  GameManager* manager = Manager();
  manager->UnlockWallpaper(12);
  EXPECT_EQ(Data()->GetFriendProgress(4), -1);
  ClearEvents();
  manager->UnlockAvatar(0);  // owned already: counts nothing new
  EXPECT_EQ(Data()->GetFriendProgress(4), -1);
  // The fourth item: two defaults, wallpaper 12 and this avatar. The skin event comes before the
  // friend event.
  manager->UnlockAvatar(5);
  EXPECT_EQ(Data()->GetFriendProgress(4), 0);
  EXPECT_TRUE(manager->IsNewFriendJustUnlocked);
  EXPECT_EQ(Events(), (std::vector<std::string>{R"(skin_unlock {"skin":"4"})", R"(friend_unlock {"friend":"1"})"}));
  Data()->SetFriendProgress(4, 1);
  // A fifth item still meets the count, but the friend is no longer locked, so progress 1 must not
  // fall back to 0.
  manager->UnlockAvatar(6);
  EXPECT_TRUE(manager->TryUnlockFriendsByCollection().empty());
  EXPECT_EQ(Data()->GetFriendProgress(4), 1);
}

TEST_F(GameManagerTest, AClaimOutsideTheRewardListChangesNothing) {
  // Six rewards remain, so count 6 picks an index past the end. The claim must stop before it
  // moves the count or stores a time, or the player would lose the day for nothing.
  dataManager["dailyRewardDatas"].erase(6);
  GameManager* manager = Manager();
  manager->SetCheckInCount(6);
  manager->ClaimDailyReward(6);
  EXPECT_EQ(manager->CheckInCount(), 6);
  EXPECT_FALSE(store().HasKey("LastCheckInTime"));
  EXPECT_TRUE(Logged(problems, "ClaimDailyReward: day 7 has no reward"));
}

}  // namespace
}  // namespace chatgame
