// A store that cannot save: the map tells the player once per run.
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/storage_notice.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"
#include "widgets/toast_view_controller.h"

#include <gtest/gtest.h>

#include <fstream>

namespace chatgame {
namespace {

// Boots the map over a settings store that either cannot or can write its folder, then looks for
// the toast carrying the storage notice. Whether the notice was already told outlives a scene
// load, so each test resets it before booting.
bool NoticeShown() {
  auto* toast = engine::FindObjectOfType<ToastViewController>();
  return toast && toast->gameObject()->activeInHierarchy() && toast->text && toast->text->text() == storage_notice::kNotice;
}

// These statics outlive a harness, so they are put back before each boot; otherwise one test's map
// page would leak into the next.
testing_support::HarnessOptions MapOn(const std::filesystem::path& dataDir) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  MainMapLinks::Get() = MainMapLinks{};
  testing_support::HarnessOptions options;
  options.startScene = 1;
  options.dataDir = dataDir;
  return options;
}

TEST(StorageNotice, AnUnwritableDataFolderIsToldOnTheMapOncePerRun) {
  testing_support::TempDir dir;
  // A plain file used as a parent folder makes creating "a-file/data" fail.
  std::ofstream(dir.path() / "a-file") << "x";
  storage_notice::Reset();
  testing_support::GameHarness game(MapOn(dir.path() / "a-file" / "data"));  // no folder can be made there
  testing_support::UiDriver ui;
  ASSERT_FALSE(engine::Settings().isPersistent());
  game.StepSeconds(0.3);
  EXPECT_TRUE(NoticeShown());
  ui.Screenshot("main_map_progress_not_saved");
  game.StepSeconds(5);
  EXPECT_FALSE(NoticeShown());
  // Back on the map later in the same run: not again.
  engine::SceneManager::LoadScene(1);
  // The reloaded map gets longer than the 0.3 s in which the first notice appeared.
  game.StepSeconds(0.5);
  EXPECT_FALSE(NoticeShown());
}

TEST(StorageNotice, AStoreThatSavesSaysNothing) {
  testing_support::TempDir dir;
  // Without this, a mark left by the other test could hide a wrongly shown notice.
  storage_notice::Reset();
  testing_support::GameHarness game(MapOn(dir.path()));
  game.StepSeconds(0.5);
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace chatgame
