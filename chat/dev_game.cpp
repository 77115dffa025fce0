/*
 * Runs a graph held in static members, so the choice made in the list is still there when the chat
 * scene starts. StartGame puts the graph at its start node and sends the first message, or stops
 * with a reason if there is no graph or start node. Success and Lose meet in End, which shows the
 * result and schedules the return; Skip returns at once.
 */
#include "chat/dev_game.h"

#include "base/scene_type.h"
#include "base/view_manager.h"
#include "chat/dev_game_view_controller.h"
#include "data/game_manager.h"
#include "data/state_graph.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"

namespace chatgame {

void DevGame::SetStateGraph(std::shared_ptr<StateGraph> graph, std::string name) {
  // Takes the name before the graph is moved away below.
  if (name.empty() && graph) name = graph->name();
  m_DevStateGraph = std::move(graph);
  m_DevGraphName = std::move(name);
}

GameViewController* DevGame::m_ViewController() {
  // The screen is looked up once and kept; while none is found, each call looks again and may
  // return null.
  if (!m_DevView) {
    m_DevView = ViewManager::GetViewController<DevGameViewController>();
    if (!m_DevView) engine::log::Error("DevGame: there is no developer chat screen in this scene");
  }
  return m_DevView.get();
}

std::string DevGame::LevelName() const { return m_DevGraphName.empty() ? std::string("(none)") : m_DevGraphName; }

// The scene-start step reports nothing: a graph on trial is no level of the game.
void DevGame::Start() { engine::log::Info("Developer level: " + LevelName()); }

void DevGame::StartGame() {
  GameViewController* view = m_ViewController();
  if (view && view->scrollRect) view->scrollRect->gameObject()->SetActive(true);
  m_CurrentLevel = m_DevStateGraph;
  if (!m_CurrentLevel) {
    StopBrokenLevel("its graph did not load from the developer bundle", nullptr);
    return;
  }
  // The position is stored in the shared graph, so a replay must set it back to the start.
  m_CurrentLevel->current = GetDefaultNode();
  if (!m_CurrentLevel->current) {
    StopBrokenLevel("its script has no start node (every node is entered from another)", nullptr);
    return;
  }
  SendMessageByNode(m_CurrentLevel->current, 0);
}

bool DevGame::OnPlayerWin() { return false; }  // nothing is recorded

void DevGame::Success(float, std::string text) { End(true, text); }
void DevGame::Lose(float, std::string text) { End(false, text); }

void DevGame::End(bool success, const std::string& text) {
  // The first result counts. Later ones, or one after Skip, add no second notice and no second
  // return.
  if (m_Ended) return;
  m_Ended = true;
  engine::log::Info("Developer level {} ended: {}", LevelName(), success ? "success" : "failure");
  if (GameViewController* view = m_ViewController()) {
    view->HideBtns();
    // A win with the text "好" reads 结局：成功「好」; without text the brackets are left out.
    view->ShowNotice(std::string(success ? "结局：成功" : "结局：失败") + (text.empty() ? "" : "「" + text + "」"));
  }
  // Whatever the end and its delay in the graph, the list comes back 2 s later.
  Later(kReturnDelay, [] { GameManager::Instance()->GoTo(SceneType::DevSelectionScene); });
}

void DevGame::Skip() {
  m_Ended = true;
  GameManager::Instance()->GoTo(SceneType::DevSelectionScene);
}

}  // namespace chatgame
