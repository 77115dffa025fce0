// Every text on the game's screens is set in a colour of the look's checked pairs
// (widgets/style.h, kTextOnBackgrounds), so none slips past the contrast check.
#include "base/view_manager.h"
#include "chat/game_view_controller.h"
#include "data/game_manager.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/story_end_view_controller.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "tests/support/screen_fixture.h"
#include "widgets/alert_view_controller.h"
#include "widgets/setup_view_controller.h"
#include "widgets/style.h"

#include <set>
#include <string>

namespace chatgame {
namespace {

// Boots the map scene and then the chat scene, opens further screens over them, and after each
// stage looks at the texts that exist at that moment. Check first makes sure enough texts are
// there, then asks Unchecked for the hierarchy paths of those whose colour matches no entry in the
// style table, and prints them in the failure. The stages share one running game, so their order
// matters: a screen left open is examined again by the next check.
class TextColoursTest : public testing_support::ScreenFixture {
 protected:
  // Texts on screen now whose colour is none of the checked ones.
  std::set<std::string> Unchecked() {
    // A set, so several texts with the same path give one entry and the list comes out sorted.
    std::set<std::string> out;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
      // An empty text draws no glyphs, so its colour is not held against the screen.
      if (text->text().empty()) continue;
      bool known = false;
      for (const style::TextOnBackground& pair : style::kTextOnBackgrounds) known = known || pair.text == text->color();
      if (!known) out.insert(engine::HierarchyPath(text->gameObject()));
    }
    return out;
  }
  void Check(const char* what) {
    // Guards against an empty pass: a screen that failed to open would have no wrong colours to
    // report either.
    EXPECT_GT(engine::FindObjectsOfType<engine::Text>().size(), 5u) << what;
    std::set<std::string> unchecked = Unchecked();
    std::string list;
    for (auto& path : unchecked) list += "\n  " + path;
    EXPECT_TRUE(unchecked.empty()) << what << ": texts in colours the contrast check does not know:" << list;
  }
};

TEST_F(TextColoursTest, EveryScreenSetsItsTextInCheckedColours) {
  // These statics outlive a boot, so they are reset before it; otherwise the page and the links
  // could come from an earlier test.
  MainMapLinks::Get() = MainMapLinks{};
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  Boot(int(SceneType::Main), [] {
    engine::Settings().SetInt("CurrentProgress", 3);
    GameManager::Instance()->UpdateCheckInTime();
  });
  game->StepSeconds(1);
  Check("map");
  // The links were emptied above, so this one is set only if the boot filled it; without it the
  // stage is skipped.
  if (auto& pushTestList = MainMapLinks::Get().pushTestList) {
    pushTestList();
    game->StepSeconds(1);
    Check("the test list");
    ViewManager::Pop();
  }
  // All three are left open together, so a single check covers them.
  ViewManager::Push<SetupViewController>();
  AlertViewController::ShowWithText("退出游戏？");
  ViewManager::Push<StoryEndViewController>();
  game->Step();
  Check("settings, alert and the end-of-story card");

  Boot(int(SceneType::Game), [] {
    engine::Settings().SetInt("CurrentProgress", 1);
    GameManager::Instance()->StarGameByLevel(1, false);
  });
  game->StepSeconds(12);  // the intro, then the first bubbles and replies
  Check("chat");
  auto* chat = engine::FindObjectOfType<GameViewController>();
  // Both outcomes are requested in the same chat, so one check sees the texts of both panels.
  chat->SuccessWithText("聊得真好");
  chat->LoseWithText("下次再来");
  game->Step();
  Check("the chat's result panels");
  ViewManager::Open<WinViewController>();
  game->Step();
  Check("win");
  ViewManager::Pop();
  ViewManager::Open<LoseViewController>();
  game->Step();
  Check("lose");
  MainMapLinks::Get() = MainMapLinks{};
}

}  // namespace
}  // namespace chatgame
