/*
 * Turns the graphs of a bundle file into clickable rows and passes the picked graph to DevGame
 * before changing scene. LoadAB only appends to m_Entries, so a refresh has to call ClearEntries
 * first. Clearing the save waits for the yes of an alert, then resets stored settings, progress in
 * memory and the sound switches.
 */
#include "chat/dev_level_selection_view_controller.h"

#include "audio/audio_manager.h"
#include "base/scene_type.h"
#include "base/utils.h"
#include "chat/dev_game.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "widgets/alert_view_controller.h"
#include "widgets/toast_view_controller.h"

namespace chatgame {

std::filesystem::path DevLevelSelectionViewController::BundlePath() {
  return Utils::GetHomeFolderPath() / kBundleFileName;
}

void DevLevelSelectionViewController::Start() {
  ViewController::Start();
  LoadAB();
}

// Without a scroll content or a row from the prefab the loop ends at once, yet the source line and
// the notice are still filled from the bundle.
void DevLevelSelectionViewController::LoadAB() {
  std::filesystem::path file = BundlePath();
  DevBundle bundle = DevBundle::Read(file);
  engine::Transform* content = scrollRect && scrollRect->content() ? scrollRect->content() : nullptr;
  for (const DevBundle::Entry& graph : bundle.entries) {
    engine::GameObject* row = content ? button.Instantiate(content) : nullptr;
    if (!row) break;
    row->SetName(graph.name);
    row->transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
    row->SetActive(true);
    if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->SetText(graph.name);
    if (auto* click = row->GetComponent<engine::Button>())
      click->onClick.Subscribe(this, [this, graph] { OnPick(graph); });
    // Kept so that ClearEntries can destroy the rows and the refresh toast can count them.
    m_Entries.emplace_back(row);
  }
  if (sourceText)
    sourceText->SetText(file.string() + (bundle.entries.empty() ? "" : " · " + std::to_string(bundle.entries.size()) + " 段对话"));
  if (noticeText) {
    noticeText->SetText(bundle.notice);
    noticeText->gameObject()->SetActive(bundle.entries.empty());
  }
  if (content) engine::ui::UpdateLayout(content->gameObject());
}

// A row can still exist after Destroy is requested. Emptying m_Entries at once keeps old rows out
// of the next count.
void DevLevelSelectionViewController::ClearEntries() {
  for (auto& row : m_Entries)
    if (row) engine::Destroy(row.get());
  m_Entries.clear();
}

void DevLevelSelectionViewController::OnPick(const DevBundle::Entry& entry) {
  engine::log::Info("Developer list: playing " + entry.name);
  // The graph must be handed over before GoTo, because the chat scene builds a new DevGame that
  // has no other link to this list.
  DevGame::SetStateGraph(entry.graph, entry.name);
  GameManager::Instance()->GoTo(SceneType::DevScene);
}

void DevLevelSelectionViewController::OnClickRefresh() {
  ClearEntries();
  LoadAB();
  ToastViewController::ShowWithText(m_Entries.empty() ? "已刷新，列表是空的" : "已刷新，共 " + std::to_string(m_Entries.size()) + " 段对话");
}

void DevLevelSelectionViewController::OnClickEnterGame() { GameManager::Instance()->GoTo(SceneType::Main); }

void DevLevelSelectionViewController::OnClickClearSave() {
  AlertViewController* alert = AlertViewController::ShowWithText("清除全部存档？\n进度、魅力值和收藏都会重新开始");
  // The alert can outlive this screen; the Ref is then null and a late yes does nothing.
  engine::Ref<DevLevelSelectionViewController> self(this);
  alert->onClickYesCallback = [self] {
    if (self) self->ClearSave();
  };
  alert->onClickNoCallback = {};
}

void DevLevelSelectionViewController::ClearSave() {
  // Deleting comes first: run after the calls below, it would also wipe the first-run values they
  // write.
  engine::Settings().DeleteAll();
  // What lives in memory goes back to a new player's too, and a first run's values are
  // written again, so entering the game afterwards starts at level 1 with 100 charm.
  DataManager::Instance()->ResetFriendProgress();
  GameManager::Instance()->OnSaveCleared();
  AudioManager::Instance()->SetIsMusicOn(true);
  AudioManager::Instance()->SetIsSfxOn(true);
  engine::log::Info("Developer list: the save was cleared");
  ToastViewController::ShowWithText("存档已清除");
}

std::vector<std::string> DevLevelSelectionViewController::entryNames() const {
  std::vector<std::string> names;
  // Skips rows that are gone or already marked for destruction, so the names match what stays on
  // screen.
  for (auto& row : m_Entries)
    if (row && !row->isDestroyRequested()) names.push_back(row->name());
  return names;
}

}  // namespace chatgame
