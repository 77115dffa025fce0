/*
 * Fills the chat screen from constants and the DevGame graph name instead of a level record, then
 * shows the intro card after a short wait and plays it away.
 */
#include "chat/dev_game_view_controller.h"

#include "base/scene_type.h"
#include "chat/dev_game.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/sounds.h"

namespace chatgame {

void DevGameViewController::Init() {
  m_LevelData = nlohmann::json::object({{"npc", kNpcName}});
  m_PlayerName = kPlayerName;
  ResourceManager* resources = ResourceManager::Instance();
  m_PlayerAvatar = resources->GetAvatar(0);
  if (titleText) titleText->SetText(kTitle);
  if (introNpcName) introNpcName->SetText(kNpcName);
  // There is no level record, so no level name: the card names the graph being tried.
  if (introText) introText->SetText(DevGame::m_DevGraphName);
  if (introAvatar) {
    // The portrait is looked up by the partner's name; without one the avatar object is hidden, so
    // no empty image shows.
    auto portrait = resources->GetSprite(kNpcName);
    introAvatar->SetSprite(portrait);
    introAvatar->gameObject()->SetActive(portrait != nullptr);
  }
  if (wallpaper) wallpaper->gameObject()->SetActive(false);
  AdjustScrollViewHeight();
  RunLater(0.2f, [this] {
    if (!introView) return;
    introView->SetActive(true);
    if (auto* button = introView->GetComponent<engine::Button>()) button->SetInteractable(true);
    // This wait starts only when the card appears, so the 0.2 s and k_DelayToShowViewController
    // add up before the intro is reversed.
    Invoke(k_DelayToShowViewController, [this] { ReversePlayIntro(); });
  });
  sounds::PlayMusic(sounds::kChatMusic);
}

void DevGameViewController::ShowNPCName() {
  m_ShowTyping = false;
  if (titleText) titleText->SetText(kTitle);
}

void DevGameViewController::OnClickBackBtn() { GameManager::Instance()->GoTo(SceneType::DevSelectionScene); }

}  // namespace chatgame
