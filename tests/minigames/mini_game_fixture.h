// Mini-game levels played in the real game, headless on the frame clock: booted on the map
// with a chosen newest level, then launched as the map's start button launches them, with
// the shipped content (tests may change the level table's rows first).
#pragma once

#include "base/scene_type.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "minigames/mini_game_base.h"
#include "minigames/mini_game_view_controller.h"
#include "minigames/needle/needle.h"
#include "minigames/needle/shoot_needles.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"
#include "widgets/sounds.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace minigame_testing {

using chatgame::GameManager;
using chatgame::SceneType;

// The map level of the needle game in the shipped table.
constexpr int kNeedleLevel = 6;

// A row of the level table, to change before the level is launched.
inline nlohmann::json& LevelRow(int level) {
  auto& table = const_cast<nlohmann::json&>(chatgame::DataManager::Instance()->LevelTable());
  for (auto& row : table)
    if (chatgame::TextOf(row["Number"]) == std::to_string(level)) return row;
  ADD_FAILURE() << "no level " << level << " in the level table";
  static nlohmann::json none;
  return none;
}

class MiniGameTest : public testing_support::ScreenFixture {
 protected:
  // Boots on the map with `progress` the newest level; `seed` runs with the store and the
  // tables loaded. With `ads`, the SDK simulator shows the videos.
  void BootMap(int progress = kNeedleLevel, std::function<void()> seed = {}, bool ads = false) {
    auto prepare = [progress, seed] {
      engine::Settings().SetInt("CurrentProgress", progress);
      chatgame::DataManager::Instance();
      if (seed) seed();
    };
    if (ads) sim = BootWithSdk<chatgame::PelagorSimulatedBackend>(int(SceneType::Main), prepare);
    else Boot(int(SceneType::Main), prepare);
    game->Step();
    sounds.clear();
    chatgame::sounds::requested().Unsubscribe(m_Sounds);
    m_Sounds = chatgame::sounds::requested().Subscribe([this](const std::string& name) { sounds.push_back(name); });
  }
  void TearDown() override {
    chatgame::sounds::requested().Unsubscribe(m_Sounds);
    ScreenFixture::TearDown();
  }

  // Launches map level `level` as the map does; true once its scene has started.
  bool Launch(int level = kNeedleLevel) {
    int serial = engine::SceneManager::loadSerial();
    GameManager::Instance()->StarGameByLevel(level);
    bool up = game->StepUntil([serial] { return engine::SceneManager::loadSerial() != serial; }, 2);
    game->StepSeconds(0.2);  // the scene's start steps, and the fade uncovers it
    return up && game->activeSceneIndex() != int(SceneType::Main);
  }

  chatgame::ShootNeedles* needles() const { return engine::FindObjectOfType<chatgame::ShootNeedles>(); }
  chatgame::MiniGameViewController* view() const { return engine::FindObjectOfType<chatgame::MiniGameViewController>(); }
  int progress() const { return GameManager::Instance()->CurrentProgress(); }
  int LinesWith(std::string_view text) const {
    int n = 0;
    for (auto& line : game->logLines()) n += line.find(text) != std::string::npos;
    return n;
  }
  // The given needles now in the disc (destroyed ones go at the end of the frame).
  std::vector<engine::GameObject*> GivenNeedles() const {
    std::vector<engine::GameObject*> out;
    for (auto* n : engine::FindObjectsOfType<chatgame::Needle>())
      if (n->type == chatgame::ShootNeedleObjectType::PrePlacedNeedle && !n->gameObject()->isDestroyRequested())
        out.push_back(n->gameObject());
    return out;
  }
  bool Showing(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
  bool ReachesMainMap(double seconds = 2) {
    return game->StepUntil([this] { return game->activeSceneIndex() == int(SceneType::Main); }, seconds);
  }

  chatgame::PelagorSimulatedBackend* sim = nullptr;
  std::vector<std::string> sounds;

 private:
  int m_Sounds = 0;
};

}  // namespace minigame_testing
