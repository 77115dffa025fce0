/*
 * Picks a level slot's look by comparing its number with the player's progress. UpdateUI stores
 * whether the level is a question, and SetText reads that to decide if the number shows, so
 * UpdateUI comes first. SetClassIconByName hides the number, and a later SetText on a level that
 * is not a question would show it again.
 */
#include "hub/map_icon_component.h"

#include "data/game_manager.h"
#include "data/level_id.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "hub/object_number.h"
#include "widgets/style.h"

namespace chatgame {

int MapIconComponent::levelNumber() const { return ObjectNumber(gameObject()); }

void MapIconComponent::UpdateUI(bool isQuestion) {
  m_IsQuestion = isQuestion;
  int n = levelNumber();
  int progress = GameManager::Instance()->CurrentProgress();
  // With progress 5, level 4 is finished, 5 is current and 6 is locked.
  if (n <= progress) {
    if (n < progress) {
      if (btnImage) btnImage->SetSprite(finishedSprite);
      SetNumberColor(finishedTextColor);
      if (miniGameIcon) miniGameIcon->gameObject()->SetActive(false);
      if (isQuestion) {
        if (questionMark) questionMark->SetActive(false);
        ShowMiniGameIcon();
      }
    } else {
      if (btnImage) btnImage->SetSprite(highlightSprite);
      SetNumberColor(highlightTextColor);
      if (miniGameIcon) miniGameIcon->gameObject()->SetActive(false);
      if (isQuestion) ShowQuestionMark();
    }
    // Runs after the sprite is chosen, since ShowQuestionMark may just have replaced the highlight
    // sprite and the size must fit the final picture.
    if (btnImage) btnImage->SetNativeSize();
    SetClassIconColor(engine::Color::White());
  } else {
    SetClassIconColor(style::kDimmedIcon);
    if (miniGameIcon) miniGameIcon->gameObject()->SetActive(false);
    if (isQuestion) ShowQuestionMark();
  }
}

// The icon is activated only once its sprite is found. On a bad id or a scene without a sprite it
// stays hidden, as UpdateUI left it, and an error is logged.
void MapIconComponent::ShowMiniGameIcon() {
  if (!miniGameIcon) return;
  auto parsed = ParseMiniGameId(Id);
  if (!parsed) {
    engine::log::Error("Map icon {}: level id \"{}\" names no mini-game scene", levelNumber(), Id);
    return;
  }
  const auto* entry = FindKeyObjectPair(miniGameSprites, std::to_string(parsed->scene));
  if (!entry || entry->objects.empty() || !entry->objects.front()) {
    engine::log::Error("Map icon {}: no mini-game icon for scene {}", levelNumber(), parsed->scene);
    return;
  }
  miniGameIcon->SetSprite(entry->objects.front());
  miniGameIcon->SetNativeSize();
  miniGameIcon->gameObject()->SetActive(true);
}

// Replaces the button sprite too, so UpdateUI calls it after setting the highlight.
void MapIconComponent::ShowQuestionMark() {
  if (btnImage) btnImage->SetSprite(questionSprite);
  if (questionMark) questionMark->SetActive(true);
  SetNumberShown(false);
}

void MapIconComponent::SetText(std::string_view text) {
  SetNumberShown(!m_IsQuestion);
  if (numberText) numberText->SetText(text);
}

void MapIconComponent::SetClassIconByName(std::string_view name) {
  if (classIcon) classIcon->SetActive(true);
  SetNumberShown(false);
  // The badge is already active and the number hidden here, even if the object has no image to
  // fill.
  auto* image = classIcon ? classIcon->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->SetSprite(ResourceManager::Instance()->GetSprite(name));
  image->SetNativeSize();
}

void MapIconComponent::SetNumberShown(bool shown) {
  if (numberText) numberText->gameObject()->SetActive(shown);
  if (numberBadge) numberBadge->SetActive(shown);
}

void MapIconComponent::SetNumberColor(engine::Color color) {
  if (numberText) numberText->SetColor(color);
}

void MapIconComponent::SetClassIconColor(engine::Color color) {
  if (!classIcon) return;
  if (auto* image = classIcon->GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace chatgame
