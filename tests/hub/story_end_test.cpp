// After the last level: the map says the story is complete and offers what is left, and
// the start button no longer replays the last level forever.
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/input.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/story_end_view_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"
#include "widgets/toast_view_controller.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

constexpr const char* kCard = "UICanvas/StoryEndView/Card";

struct StoryEndTest : ::testing::Test {
  // The map right after the win that completed the story (or a later start of it).
  std::optional<testing_support::GameHarness> game;
  std::optional<testing_support::UiDriver> ui;
  void BootAfterTheLastWin(bool justWon) {
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    MainMapLinks::Get() = MainMapLinks{};
    testing_support::HarnessOptions options;
    options.startScene = int(SceneType::Main);
    options.beforeBoot = [justWon] {
      int levels = DataManager::Instance()->LevelCount();
      engine::Settings().SetInt("CurrentProgress", levels);
      engine::Settings().SetInt("StoryCompleted", levels);
      GameManager::Instance()->UpdateCheckInTime();
      GameManager::Instance()->IsStoryJustCompleted = justWon;
    };
    ui.reset();
    game.reset();
    game.emplace(options);
    ui.emplace();
  }
  bool CardShown() { return ui->IsVisible(kCard); }
  ~StoryEndTest() override { MainMapLinks::Get() = MainMapLinks{}; }
};

TEST_F(StoryEndTest, TheWinThatEndsTheStoryIsToldOnTheMap) {
  BootAfterTheLastWin(true);
  game->StepSeconds(1);
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(ui->TextOf(std::string(kCard) + "/Title"), "故事完结啦");
  EXPECT_FALSE(GameManager::Instance()->IsStoryJustCompleted);
  ui->Screenshot("story_end_card");

  // Replaying: the card goes, the map turns to its first page and says how.
  ASSERT_TRUE(ui->Tap(std::string(kCard) + "/ReplayBtn"));
  game->StepSeconds(0.5);
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
  auto* toast = engine::FindObjectOfType<ToastViewController>();
  ASSERT_TRUE(toast && toast->text);
  EXPECT_EQ(toast->text->text(), StoryEndViewController::kReplayHint);
}

TEST_F(StoryEndTest, StartShowsTheCardInsteadOfTheLastLevelAgain) {
  BootAfterTheLastWin(false);
  game->StepSeconds(1);
  EXPECT_FALSE(CardShown());  // a later start of the map: nothing to announce
  ASSERT_TRUE(ui->Tap("StartBtn"));
  game->StepSeconds(0.5);
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));
  // Back closes it, as ✕ does.
  engine::Input::KeyDown(engine::Key::Escape);
  game->Step();
  engine::Input::KeyUp(engine::Key::Escape);
  game->Step();
  EXPECT_FALSE(CardShown());
  ASSERT_TRUE(ui->Tap("StartBtn"));
  game->Step();
  ASSERT_TRUE(ui->Tap(std::string(kCard) + "/CloseBtn"));
  EXPECT_FALSE(CardShown());
}

TEST_F(StoryEndTest, TheCardLeadsToFriendsTestsAndTheCollection) {
  struct Case {
    const char* button;
    std::function<void()> MainMapLinks::*link;  // null: a screen of the map's own (friends)
  };
  for (const Case& c : {Case{"FriendBtn", nullptr}, Case{"TestBtn", &MainMapLinks::pushTestList},
                        Case{"CollectionBtn", &MainMapLinks::pushCollection}}) {
    SCOPED_TRACE(c.button);
    BootAfterTheLastWin(true);
    bool pushed = false;
    if (c.link) MainMapLinks::Get().*c.link = [&] { pushed = true; };
    game->StepSeconds(1);
    ASSERT_TRUE(ui->Tap(std::string(kCard) + "/" + c.button));
    game->StepSeconds(0.5);  // under the fade, as the map's own buttons
    if (!c.link) pushed = ui->IsVisible("FriendView");
    EXPECT_TRUE(pushed);
    EXPECT_FALSE(CardShown());
  }
}

}  // namespace
}  // namespace chatgame
