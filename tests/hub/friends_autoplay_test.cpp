// The demo bot on the hub: from a map with the check-in due and charm for 小宇, it claims
// the check-in, opens the friends, unlocks 小宇 for charm, plays the chat, and comes back
// to the friends screen.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/storage/settings_store.h"
#include "hub/main_view_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

TEST(FriendsAutoplay, ClaimsTheCheckInUnlocksAFriendForCharmAndPlaysTheChat) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  testing_support::HarnessOptions options;
  options.startScene = int(SceneType::Main);
  options.beforeBoot = [] {
    engine::Settings().SetInt("CurrentProgress", 4);
    engine::Settings().SetInt("Charm", 140);  // with the first day's 20: enough for 小宇 (150)
  };
  testing_support::GameHarness game(options);
  testing_support::UiDriver ui;
  Autoplay::Start(3, false);
  auto inFriendChat = [&] {
    const LevelData* level = GameManager::Instance()->CurrentLevelData();
    return game.activeSceneIndex() == int(SceneType::Game) && level && level->isFriendLevel;
  };
  bool chatting = game.StepUntil(inFriendChat, 30);
  EXPECT_EQ(GameManager::Instance()->CheckInCount(), 1);
  EXPECT_TRUE(game.Logged("Autoplay: tap UICanvas/DailyView/Card/Days/Day1"));
  if (chatting) {
    game.StepSeconds(12);
    ui.Screenshot("friend_chat");
  }
  bool played = game.StepUntil([] { return DataManager::Instance()->GetFriendProgress(3) >= 1; }, 400);
  bool reopened = played && game.StepUntil([&] { return game.IsActive("UICanvas/FriendView"); }, 10);
  Autoplay::Stop();
  ASSERT_TRUE(chatting);
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->id.substr(0, 6), "小宇");  // 小宇 is 6 bytes of UTF-8
  EXPECT_TRUE(played);
  EXPECT_TRUE(reopened);
}

}  // namespace
}  // namespace chatgame
