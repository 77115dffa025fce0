// --exit-after-level: the run ends on the map once level N is won, the last level too.
#include "app/exit_after_level.h"
#include "base/autoplay.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

TEST(ExitAfterLevel, TheLastLevelEndsTheRunOnceItIsWon) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  MainMapLinks::Get() = MainMapLinks{};
  const int last = 26;
  testing_support::HarnessOptions options;
  options.startScene = int(SceneType::Game);
  options.beforeBoot = [last] {
    ASSERT_EQ(DataManager::Instance()->LevelCount(), last);
    engine::Settings().SetInt("CurrentProgress", last);
    GameManager::Instance()->UpdateCheckInTime();
    GameManager::Instance()->StarGameByLevel(last, false);
  };
  testing_support::GameHarness game(options);
  EXPECT_FALSE(IsPastLevel(last));
  Autoplay::Start(7, false);
  bool won = game.StepUntil([&] { return IsPastLevel(last); }, 600);
  Autoplay::Stop();
  ASSERT_TRUE(won);
  EXPECT_TRUE(GameManager::Instance()->IsStoryCompleted());
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), last);
  EXPECT_TRUE(IsPastLevel(last + 4));  // asked for more than there is: done as well
}

}  // namespace
}  // namespace chatgame
