/*
 * Plays levels through the game manager and checks what winning them earns: progress, wallpapers,
 * avatars, photos and friends. A test edits the fixture's JSON tables where it needs to, sets the
 * progress, wins a level through StarGameByLevel and ApplyWinRules, and compares the returned
 * result with the stored settings and the logged events. The order matters, because a win earns
 * level rewards only when the level played is the current progress.
 */
#include "tests/data/content_fixture.h"

namespace chatgame {
namespace {

class WinRulesTest : public testing_support::ContentFixture {
 protected:
  // Plays map level `level` as the newest one (or an older one) and wins it.
  WinRulesResult Win(int level) {
    GameManager* manager = Manager();
    manager->StarGameByLevel(level, false);
    return manager->ApplyWinRules();
  }
  // Reads the progress at the time of the call, so two calls in a row play two levels, except at
  // the last level, where the progress stays put.
  WinRulesResult WinNewest() { return Win(Manager()->CurrentProgress()); }
};

TEST_F(WinRulesTest, ALevelEarnedWallpaperGrowsWithEachOfItsLevels) {
  dataManager["wallpaperDatas"].push_back({{"ID", 5}, {"wallpaperType", "UnlockByLevel"}, {"levels", {3, 5, 8}}});
  dataManager["friendDatas"][0]["conditionValue"] = 1;  // nothing else on these levels
  struct Step {
    int level;
    float progress;
    const char* wallpapers;
  } steps[] = {{3, 1.0f / 3, "[0]"}, {5, 2.0f / 3, "[0]"}, {8, 1.0f, "[0,5]"}};
  // Each level won adds a third: level 3 gives 1/3, level 5 gives 2/3, and only level 8 completes
  // the wallpaper and puts 5 beside the stored 0.
  for (const Step& s : steps) {
    Manager()->SetCurrentProgress(s.level);
    WinRulesResult result = WinNewest();
    EXPECT_TRUE(result.newestLevelWon);
    ASSERT_TRUE(result.gameSuccessData) << s.level;
    EXPECT_EQ(result.gameSuccessData->unlockingItemType, UnlockingItemType::Wallpaper);
    EXPECT_EQ(result.gameSuccessData->ID, 5);
    EXPECT_FLOAT_EQ(result.gameSuccessData->progress, s.progress);
    EXPECT_EQ(store().GetString("Wallpapers"), s.wallpapers) << s.level;
  }
}

TEST_F(WinRulesTest, LaterUnlocksReplaceEarlierOnesAndAllAreKept) {
  dataManager["wallpaperDatas"].push_back({{"ID", 5}, {"wallpaperType", "UnlockByLevel"}, {"levels", {3}}});
  dataManager["avatarDatas"].push_back({{"ID", 4}, {"unlockType", "ByLevels"}, {"levels", {2, 3}}});
  levelTable[2]["Photo"] = "海边的我们";
  Manager()->SetCurrentProgress(3);
  ClearEvents();
  WinRulesResult result = WinNewest();
  ASSERT_TRUE(result.gameSuccessData);
  EXPECT_EQ(result.gameSuccessData->unlockingItemType, UnlockingItemType::Photo);
  EXPECT_EQ(result.gameSuccessData->photoName, "海边的我们");
  // A result shows one unlock at a time, and the photo comes last, so no ID may be left in it from
  // the rewards it replaced.
  EXPECT_EQ(result.gameSuccessData->ID, 0);
  EXPECT_EQ(store().GetString("Wallpapers"), "[0,5]");
  EXPECT_EQ(store().GetString("Avatars"), "[0,4]");
  EXPECT_EQ(Data()->GetFriendProgress(1), 0);  // 小雨 waits for level 3
  EXPECT_EQ(store().GetString("Photos"), R"(["海边的我们"])");
  EXPECT_EQ(store().GetString("NewPhotos"), R"(["海边的我们"])");
  EXPECT_EQ(Manager()->CurrentProgress(), 4);
  // The skin numbers are not IDs, as the wallpaper is 5 and the avatar 4. They agree with the
  // number owned: two wallpapers and one avatar make 3, the second avatar makes 4.
  EXPECT_EQ(Events(), (std::vector<std::string>{R"(skin_unlock {"skin":"3"})", R"(skin_unlock {"skin":"4"})",
                                                R"(friend_unlock {"friend":"1"})"}));
}

TEST_F(WinRulesTest, OnlyTheFirstLockedFriendOfALevelIsUnlocked) {
  dataManager["friendDatas"][2]["unlockType"] = "ByLevel";
  dataManager["friendDatas"][2]["conditionValue"] = 3;  // 小宇 shares level 3 with 小雨
  Manager()->SetCurrentProgress(3);
  WinRulesResult result = WinNewest();
  ASSERT_TRUE(result.gameSuccessData);
  EXPECT_EQ(result.gameSuccessData->unlockingItemType, UnlockingItemType::Friend);
  EXPECT_EQ(result.gameSuccessData->ID, 1);
  EXPECT_EQ(result.gameSuccessData->photoName, "小雨");
  EXPECT_EQ(Data()->GetFriendProgress(3), -1);
  EXPECT_TRUE(Manager()->IsNewFriendJustUnlocked);

  // Had 小雨 been unlocked already, 小宇 would have been the one.
  Manager()->SetCurrentProgress(3);
  // The win had moved the progress on, so it was put back to 3. With 小雨 no longer locked the
  // search reaches friend 3, and the second call finds nobody left.
  EXPECT_EQ(Manager()->TryUnlockFriendByLevel(), std::make_pair(true, 3));
  EXPECT_EQ(Manager()->TryUnlockFriendByLevel(), std::make_pair(false, 0));
}

TEST_F(WinRulesTest, WinningTheLastLevelAgainRepeatsTheRulesButNotThePhoto) {
  dataManager["wallpaperDatas"].push_back({{"ID", 5}, {"wallpaperType", "UnlockByLevel"}, {"levels", {6, 8}}});
  levelTable[7]["Photo"] = "全家福";
  Manager()->SetCurrentProgress(8);
  WinRulesResult first = WinNewest();
  // Level 8 also completes the wallpaper, being the second of its two levels, but the photo
  // replaces it in the result.
  EXPECT_EQ(first.gameSuccessData->unlockingItemType, UnlockingItemType::Photo);
  EXPECT_EQ(CountLogged(problems, "Max level value reached in this version"), 1);
  EXPECT_EQ(Manager()->CurrentProgress(), 8);

  WinRulesResult second = WinNewest();
  EXPECT_TRUE(second.newestLevelWon);
  EXPECT_EQ(CountLogged(problems, "Max level value reached in this version"), 2);
  ASSERT_TRUE(second.gameSuccessData);
  // The photo is already in the list, so this time it does not replace the wallpaper, whose rule
  // runs again: levels 6 and 8 give 2/2.
  EXPECT_EQ(second.gameSuccessData->unlockingItemType, UnlockingItemType::Wallpaper);
  EXPECT_FLOAT_EQ(second.gameSuccessData->progress, 1.0f);
  EXPECT_EQ(store().GetString("Photos"), R"(["全家福"])");
  EXPECT_EQ(store().GetString("NewPhotos"), R"(["全家福"])");
  EXPECT_EQ(Manager()->CurrentProgress(), 8);
}

TEST_F(WinRulesTest, WinningTheLastLevelCompletesTheStory) {
  Manager()->SetCurrentProgress(7);
  WinNewest();
  EXPECT_FALSE(Manager()->IsStoryCompleted());
  EXPECT_FALSE(Manager()->IsStoryJustCompleted);
  WinNewest();  // level 8, the last of the table
  EXPECT_TRUE(Manager()->IsStoryCompleted());
  EXPECT_TRUE(Manager()->IsStoryJustCompleted);
  // The number of the last level is stored rather than a flag, which lets a longer table reopen
  // the story: 7 stored against 8 levels means not completed.
  EXPECT_EQ(store().GetInt("StoryCompleted"), 8);
  // Told by a version with fewer levels: this one has more story to tell.
  store().SetInt("StoryCompleted", 7);
  EXPECT_FALSE(Manager()->IsStoryCompleted());
}

TEST_F(WinRulesTest, AnEmptyLevelTableNeverSendsProgressBackToAFirstRun) {
  levelTable = nlohmann::json::array();
  GameManager* manager = Manager();
  manager->SetCharm(40);
  manager->UnlockNewLevel();
  EXPECT_EQ(manager->CurrentProgress(), 1);  // 0 would mean a new install: charm back to 100
  EXPECT_TRUE(Logged(problems, "Max level value reached in this version"));
}

TEST_F(WinRulesTest, AnOlderLevelOrAFriendChatEarnsOnlyTheChatsProgress) {
  Manager()->SetCurrentProgress(5);
  WinRulesResult older = Win(2);
  EXPECT_FALSE(older.newestLevelWon);
  EXPECT_FALSE(older.gameSuccessData);
  EXPECT_EQ(Manager()->CurrentProgress(), 5);
  // The level being played is still 2, below the progress of 5, so there is nothing to unlock.
  EXPECT_FALSE(Manager()->TryUnlockNewLevel());

  GameManager* manager = Manager();
  Data()->SetFriendProgress(3, 0);
  manager->StartFriendGame("小宇1", Data()->GetFriendDataByID(3)->levelFiles[0], 3);
  // The key ends in the friend's ID and chat progress, here 3 and 0. ApplyWinRules moves the
  // progress on, so a key read after it differs from one read before.
  EXPECT_EQ(GameManager::GetAnalyticLevelKey(), "10030");
  WinRulesResult chat = manager->ApplyWinRules();
  EXPECT_FALSE(chat.newestLevelWon);
  EXPECT_FALSE(chat.gameSuccessData);
  EXPECT_EQ(Data()->GetFriendProgress(3), 1);
  EXPECT_EQ(GameManager::GetAnalyticLevelKey(), "10031");  // after the progress step
  EXPECT_EQ(store().GetString("FriendDatas"),
            R"([{"id":1,"progress":-1},{"id":2,"progress":-1},{"id":3,"progress":1}])");
  EXPECT_EQ(manager->CurrentProgress(), 5);

  // Starting a map level leaves the friend chat, so the key is the plain level number again.
  Win(4);
  EXPECT_EQ(GameManager::GetAnalyticLevelKey(), "4");
}

TEST_F(WinRulesTest, BuyingAFriendNeedsEnoughCharm) {
  GameManager* manager = Manager();
  // The price is 150: with one charm too few nothing changes, and 160 leaves 10.
  manager->SetCharm(149);
  ClearEvents();
  EXPECT_FALSE(manager->TrySpendCharmToUnlockFriendByID(3));
  EXPECT_EQ(manager->Charm(), 149);
  EXPECT_TRUE(manager->IsFriendLocked(3));
  EXPECT_TRUE(Events().empty());
  manager->SetCharm(160);
  EXPECT_TRUE(manager->TrySpendCharmToUnlockFriendByID(3));
  EXPECT_EQ(manager->Charm(), 10);
  EXPECT_EQ(Data()->GetFriendProgress(3), 0);
  EXPECT_EQ(Events(), std::vector<std::string>{R"(friend_unlock {"friend":"1"})"});
}

TEST_F(WinRulesTest, PhotosAreEarnedOnce) {
  GameManager* manager = Manager();
  EXPECT_TRUE(manager->TryUnlockNewPhoto("全家福"));
  EXPECT_FALSE(manager->TryUnlockNewPhoto("全家福"));
  EXPECT_TRUE(manager->TryUnlockNewPhoto("陆川与我"));
  EXPECT_EQ(store().GetString("Photos"), R"(["全家福","陆川与我"])");
}

}  // namespace
}  // namespace chatgame
