/*
 * Shows the charm balance held by GameManager and plays the labels of its changes. The text on
 * screen is the view's own record of the number: SetValue writes it and Value parses it back.
 * Refreshing and playing an effect are separate calls, so a caller that changes the balance needs
 * both.
 */
#include "widgets/charm_view.h"

#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "widgets/effect_manager.h"

#include <charconv>
#include <string>

namespace chatgame {

int CharmView::Value() const {
  if (!numberText) return 0;
  const std::string& text = numberText->text();
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars accepts a minus but no plus, so "+10" is stepped past its sign and reads as 10;
  // "12a" stops early and is refused below.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) {
    engine::log::Warning("CharmView {}: the shown text \"{}\" is not a number", engine::HierarchyPath(gameObject()), text);
    return 0;
  }
  return value;
}

void CharmView::SetValue(int value) { SetText(std::to_string(value)); }

void CharmView::UpdateUI() { SetValue(GameManager::Instance()->Charm()); }

void CharmView::SetText(std::string_view str) {
  if (numberText) numberText->SetText(str);
}

void CharmView::PlayEffect(int value) {
  if (!bg) {
    engine::log::Warning("CharmView {} has no background for its effect", engine::HierarchyPath(gameObject()));
    return;
  }
  EffectManager::PlayLoveEffect(bg->transform(), value);
}

void CharmView::UpdateAll() {
  for (CharmView* view : engine::FindObjectsOfType<CharmView>()) view->UpdateUI();
}

void CharmView::PlayUseEffect(int value) {
  for (CharmView* view : engine::FindObjectsOfType<CharmView>()) view->PlayEffect(value);
}

void CharmView::Start() { UpdateUI(); }

}  // namespace chatgame
