// The player's build against a development build: the developer actions (the skip button,
// locked levels that start) exist only in the second, and the demo bot, which never uses
// them, plays the first levels to the same stored state in both (three here, to stay quick
// on a small machine; the README's check runs the built games to level five).
#include "base/autoplay.h"
#include "data/game_manager.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"
#include "widgets/toast_view_controller.h"

#include <nlohmann/json.hpp>

namespace chatgame {
namespace {

class PlayersBuildTest : public testing_support::ScreenFixture {
 protected:
  // Boots `scene` as a player's or a development build, whatever this tree was built as.
  void BootAs(bool development, int scene, std::function<void()> seed = {}) {
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    MainMapLinks::Get() = MainMapLinks{};
    BootWithSdk<PelagorSimulatedBackend>(scene, [development, seed] {
      engine::platform::AppDescription app = engine::platform::App();
      app.development = development;
      engine::platform::SetAppDescription(app);
      if (seed) seed();
    });
  }
  void TearDown() override {
    Autoplay::Stop();
    ScreenFixture::TearDown();
    MainMapLinks::Get() = MainMapLinks{};
  }
};

// What a run leaves in the store, without the clock's own text.
nlohmann::json StoredState() {
  nlohmann::json out = nlohmann::json::object();
  for (auto& entry : engine::Settings().All()) {
    if (entry.key == "LastCheckInTime") continue;
    std::visit([&](auto& v) { out[entry.key] = v; }, entry.value);
  }
  return out;
}

TEST_F(PlayersBuildTest, DeveloperActionsExistInTheDevelopmentBuildOnly) {
  for (bool development : {false, true}) {
    SCOPED_TRACE(development ? "development build" : "player's build");
    BootAs(development, int(SceneType::Main), [] {
      engine::Settings().SetInt("CurrentProgress", 2);
      GameManager::Instance()->UpdateCheckInTime();
    });
    game->StepSeconds(1);
    // A locked level says so; only a development build starts it anyway.
    ASSERT_TRUE(ui->Tap("UICanvas/MainView/Map/Content/Page0/Icons/4/Button"));
    bool started = game->StepUntil([&] { return game->activeSceneIndex() == int(SceneType::Game); }, 2);
    EXPECT_EQ(started, development);
    if (!started) {
      ASSERT_TRUE(ui->Tap("StartBtn"));
      ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(SceneType::Game); }, 2));
    }
    game->StepSeconds(1);
    EXPECT_EQ(game->IsActive("UICanvas/GameView/Top/SkipBtn"), development);
  }
}

TEST_F(PlayersBuildTest, TheBotPlaysTheFirstLevelsAlikeInBothBuilds) {
  nlohmann::json stored[2];
  for (bool development : {false, true}) {
    SCOPED_TRACE(development ? "development build" : "player's build");
    BootAs(development, int(SceneType::Intro));
    Autoplay::Start(7, /*adsSimulated=*/true);
    bool done = game->StepUntil(
        [&] { return game->activeSceneIndex() == int(SceneType::Main) && GameManager::Instance()->CurrentProgress() > 3; },
        600);
    Autoplay::Stop();
    ASSERT_TRUE(done) << "progress " << GameManager::Instance()->CurrentProgress();
    stored[development] = StoredState();
  }
  EXPECT_EQ(stored[0], stored[1]);
  EXPECT_EQ(stored[0]["CurrentProgress"], 4);
}

}  // namespace
}  // namespace chatgame
