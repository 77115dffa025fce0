// The demo bot on the hub: from a map with the check-in due and charm for 小宇, it claims
// the check-in, opens the friends (after its looks at the collection and the tests),
// unlocks 小宇 for charm, plays the chat, and comes back to the friends screen.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/storage/settings_store.h"
#include "hub/main_view_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace chatgame {
namespace {

TEST(FriendsAutoplay, ClaimsTheCheckInUnlocksAFriendForCharmAndPlaysTheChat) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  testing_support::HarnessOptions options;
  options.startScene = int(SceneType::Main);
  options.beforeBoot = [] {
    engine::Settings().SetInt("CurrentProgress", 4);
    // Enough for 小宇 (150) after the bot's one visit each to the collection and the tests.
    engine::Settings().SetInt("Charm", 500);
  };
  testing_support::GameHarness game(options);
  testing_support::UiDriver ui;
  Autoplay::Start(3, false);
  auto inFriendChat = [&] {
    const LevelData* level = GameManager::Instance()->CurrentLevelData();
    return game.activeSceneIndex() == int(SceneType::Game) && level && level->isFriendLevel;
  };
  bool chatting = game.StepUntil(inFriendChat, 240);
  EXPECT_EQ(GameManager::Instance()->CheckInCount(), 1);
  EXPECT_TRUE(game.Logged("Autoplay: tap UICanvas/DailyView/Card/Days/Day1"));
  if (chatting) {
    game.StepSeconds(12);
    ui.Screenshot("friend_chat");
  }
  bool played = game.StepUntil([] { return DataManager::Instance()->GetFriendProgress(3) >= 1; }, 400);
  bool reopened = played && game.StepUntil([&] { return game.IsActive("UICanvas/FriendView"); }, 10);
  Autoplay::Stop();
  std::string taps;  // what the bot did, for a failure
  for (const std::string& line : game.logLines())
    if (line.find("Autoplay: tap") != std::string::npos || line.find("Push: ") != std::string::npos) taps += line + "\n";
  ASSERT_TRUE(chatting) << taps;
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->id.substr(0, 6), "小宇");  // 小宇 is 6 bytes of UTF-8
  EXPECT_TRUE(played);
  EXPECT_TRUE(reopened);
}

}  // namespace
}  // namespace chatgame
