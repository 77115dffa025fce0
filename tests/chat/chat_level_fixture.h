// Plays small script graphs in the real game scene, headless on the frame clock: as map
// level N (the graph stands in for that level's script) or as a friend chat. The intro is
// closed from code at a known frame, so timings are measured from StartGame.
#pragma once

#include "app/scene_type.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "chat/state_graph.h"
#include "chat/state_graph_loader.h"
#include "app/view_manager.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chat_testing {

inline std::shared_ptr<chatgame::StateGraph> Graph(const std::string& json, const std::string& name = "Level_1001") {
  auto graph = chatgame::LoadStateGraph(json, name, [](std::string_view, std::string_view) {});
  EXPECT_TRUE(graph) << "fixture graph does not load";
  return graph;
}

inline testing_support::HarnessOptions MapStart(std::function<void()> seed = {}) {
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.beforeBoot = std::move(seed);
  return options;
}

class ChatLevel {
 public:
  explicit ChatLevel(testing_support::HarnessOptions options = MapStart()) : game(std::move(options)) {}

  // Plays `graph` as map level `level`; waits until the chat screen has started.
  void PlayMapLevel(std::shared_ptr<chatgame::StateGraph> graph, int level = 1) {
    auto* data = chatgame::DataManager::Instance();
    int id = data->GetLevelIdByLevelNumber(level);
    for (auto& file : data->levelFiles)
      if (file && chatgame::FirstNumberIn(file->name()) == id) {
        graph->SetName(file->name());
        file = graph;
      }
    chatgame::GameManager::Instance()->StarGameByLevel(level);
    WaitForChat();
  }

  void PlayFriendLevel(std::shared_ptr<chatgame::StateGraph> graph, const std::string& levelId, int friendId) {
    chatgame::GameManager::Instance()->StartFriendGame(levelId, std::move(graph), friendId);
    WaitForChat();
  }

  void WaitForChat() {
    ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == int(chatgame::SceneType::Game) && view(); }, 5));
    game.StepSeconds(0.5);  // the fade out, and the intro card is up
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
    return game.StepUntil([&] { return !Replies().empty() && ClickableReplies(); }, maxSeconds);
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
    game.StepSeconds(0.6);  // the pop-in ends
    return ui.Tap(engine::HierarchyPath(group->children()[size_t(index)].get()));
  }

  testing_support::GameHarness game;
  testing_support::UiDriver ui;
};

}  // namespace chat_testing
