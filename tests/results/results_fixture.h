// The result screens in a scene of their own, over the real game booted headless, with a
// level outcome the test chooses, and either ad SDK stand-in.
#pragma once

#include "base/view_manager.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "results/lose_view_controller.h"
#include "results/result_screens.h"
#include "results/win_view_controller.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"

#include <optional>

namespace results_test {

constexpr int kResultsScene = 30;

class ResultsTest : public testing_support::ScreenFixture {
 protected:
  // Boots into the results scene with `charm` stored, the newest level 5 (again, if the
  // test booted before: one boot per case of a table).
  template <class Backend = chatgame::PelagorSimulatedBackend>
  Backend* BootResults(int charm = 100) {
    engine::SceneManager::Register(kResultsScene, "Results", chatgame::BuildResultsScene);
    Backend* backend = BootWithSdk<Backend>(int(chatgame::SceneType::Main), [charm] {
      engine::Settings().SetInt("CurrentProgress", 5);
      engine::Settings().SetInt("Charm", charm);
    });
    game->Step();  // the ad manager's first frame: loads and handlers
    // Entered from another scene, as the game does (the first scene of a run is the loading
    // one), with the sprite sheets up as they are by then.
    chatgame::ResourceManager::Instance();
    engine::SceneManager::LoadScene(kResultsScene);
    game->Step(2);
    return backend;
  }

  chatgame::WinViewController* OpenWin(std::optional<chatgame::GameSuccessData> earned) {
    // What a level driver's win rules would have left.
    chatgame::GameManager::Instance()->levelOutcome.gameSuccessData = std::move(earned);
    auto* win = chatgame::ViewManager::Open<chatgame::WinViewController>();
    game->Step();
    return win;
  }
  chatgame::LoseViewController* OpenLose() {
    auto* lose = chatgame::ViewManager::Open<chatgame::LoseViewController>();
    game->Step();
    return lose;
  }

  int Charm() { return chatgame::GameManager::Instance()->Charm(); }
  // Steps until the fade has loaded the main map.
  bool ReachesMainMap() {
    return game->StepUntil([this] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 2);
  }
};

inline chatgame::GameSuccessData Earned(chatgame::UnlockingItemType type, float progress = 0, int id = 1,
                                        std::string photoName = "") {
  chatgame::GameSuccessData data;
  data.unlockingItemType = type;
  data.progress = progress;
  data.ID = id;
  data.photoName = std::move(photoName);
  return data;
}

}  // namespace results_test
