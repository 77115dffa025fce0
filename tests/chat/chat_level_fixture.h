// Plays small script graphs in the real game scene, headless on the frame clock: as map
// level N (the graph stands in for that level's script) or as a friend chat. The intro is
// closed from code at a known frame, so timings are measured from StartGame.
#pragma once

#include "base/scene_type.h"
#include "base/view_manager.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/state_graph.h"
#include "data/state_graph_loader.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chat_testing {

inline std::shared_ptr<chatgame::StateGraph> Graph(const std::string& json, const std::string& name = "Level_1001") {
  auto graph = chatgame::LoadStateGraph(json, name, [](std::string_view, std::string_view) {});
  EXPECT_TRUE(graph) << "fixture graph does not load";
  return graph;
}

// Puts `graph` in place of map level `level`'s script (run before the game boots).
inline void UseGraphForLevel(const std::shared_ptr<chatgame::StateGraph>& graph, int level) {
  auto* data = chatgame::DataManager::Instance();
  int id = data->GetLevelIdByLevelNumber(level);
  for (auto& file : data->levelFiles)
    if (file && chatgame::FirstNumberIn(file->name()) == id) {
      graph->SetName(file->name());
      file = graph;
    }
}

// The harness boots when the level is chosen: a map level starts straight in the game
// scene (as the loading scene sends a new player), a friend chat from the map.
class ChatLevel {
 public:
  // `seed` runs before the game boots (stored values).
  explicit ChatLevel(std::function<void()> seed = {}) : m_Seed(std::move(seed)) {}

  // Plays `graph` as map level `level` (it stands in for that level's script).
  void PlayMapLevel(std::shared_ptr<chatgame::StateGraph> graph, int level = 1) {
    testing_support::HarnessOptions options;
    options.startScene = int(chatgame::SceneType::Game);
    options.dataDir = dataDir;
    options.beforeBoot = [this, graph, level] {
      if (m_Seed) m_Seed();
      UseGraphForLevel(graph, level);
      chatgame::GameManager::Instance()->StarGameByLevel(level, false);
    };
    Boot(std::move(options));
  }

  void PlayFriendLevel(std::shared_ptr<chatgame::StateGraph> graph, const std::string& levelId, int friendId,
                       std::function<void()> beforeLaunch = {}) {
    testing_support::HarnessOptions options;
    options.startScene = int(chatgame::SceneType::Main);
    options.dataDir = dataDir;
    options.beforeBoot = m_Seed;
    game.emplace(std::move(options));
    if (beforeLaunch) beforeLaunch();
    chatgame::GameManager::Instance()->StartFriendGame(levelId, std::move(graph), friendId);
    WaitForChat();
  }

  void Boot(testing_support::HarnessOptions options) {
    game.emplace(std::move(options));
    WaitForChat();
  }

  void WaitForChat() {
    ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(chatgame::SceneType::Game) && view(); }, 5));
    game->StepSeconds(0.5);  // any fade is over, and the intro card is up
    ui.emplace();
  }

  // Closes the intro as a tap would, between frames: StartGame runs now.
  void StartChat() {
    ASSERT_NE(view(), nullptr);
    view()->OnClickIntro();
  }

  chatgame::GameViewController* view() const {
    return chatgame::ViewManager::GetViewController<chatgame::GameViewController>();
  }
  chatgame::Game* driver() const { return engine::FindObjectOfType<chatgame::Game>(); }

  std::vector<chatgame::MsgCellComponent*> Cells() const {
    std::vector<chatgame::MsgCellComponent*> cells;
    if (!view() || !view()->scrollRect) return cells;
    for (auto& child : view()->scrollRect->content()->gameObject()->children())
      if (auto* cell = child->GetComponent<chatgame::MsgCellComponent>())
        if (!child->isDestroyRequested()) cells.push_back(cell);
    return cells;
  }
  std::string LastText() const {
    auto cells = Cells();
    return cells.empty() || !cells.back()->text ? std::string() : cells.back()->text->text();
  }

  // The reply labels shown now, in order.
  std::vector<std::string> Replies() const {
    std::vector<std::string> labels;
    engine::GameObject* group = view() ? view()->activeBtnGroup() : nullptr;
    if (!group || !group->activeInHierarchy()) return labels;
    for (auto& child : group->children())
      if (child->activeSelf()) labels.push_back(child->GetComponentInChildren<engine::Text>()->text());
    return labels;
  }

  bool Showing(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }

  // Steps until the reply buttons are clickable.
  bool WaitForReplies(double maxSeconds = 10) {
    return game->StepUntil([&] { return !Replies().empty() && ClickableReplies(); }, maxSeconds);
  }
  bool ClickableReplies() const {
    engine::GameObject* group = view()->activeBtnGroup();
    for (auto& child : group->children())
      if (child->activeSelf()) return child->GetComponent<engine::Button>()->IsInteractable();
    return false;
  }
  // Taps reply `index` of the group shown, through the real input.
  bool TapReply(int index) {
    engine::GameObject* group = view()->activeBtnGroup();
    if (!group) return false;
    game->StepSeconds(0.6);  // the pop-in ends
    return ui->Tap(engine::HierarchyPath(group->children()[size_t(index)].get()));
  }

  std::optional<testing_support::GameHarness> game;
  std::optional<testing_support::UiDriver> ui;
  // Set to boot on a data folder kept between boots (a restart); empty: a fresh one each time.
  std::filesystem::path dataDir;

 private:
  std::function<void()> m_Seed;
};

}  // namespace chat_testing
