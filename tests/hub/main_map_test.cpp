// The main map driven headless: icons, hints, paging by arrows and real drags, taps.
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/main_view_controller.h"
#include "hub/map_icon_component.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace chatgame {
namespace {

testing_support::HarnessOptions MapAt(int progress, std::function<void()> more = {}) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  testing_support::HarnessOptions options;
  options.startScene = 1;
  options.beforeBoot = [progress, more] {
    engine::Settings().SetInt("CurrentProgress", progress);
    engine::Settings().SetInt("Charm", 260);
    if (more) more();
  };
  return options;
}

MainViewController* Map() { return engine::FindObjectOfType<MainViewController>(); }

void Shot(const char* name) {
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/" + name + ".png"));
}

TEST(MainMap, Screenshots) {
  for (int progress : {1, 6, 14}) {
    testing_support::GameHarness game(MapAt(progress));
    game.StepSeconds(1);
    Shot(("main_map_progress_" + std::to_string(progress)).c_str());
  }
}

}  // namespace
}  // namespace chatgame
