/*
 * Switches one collection button between its looks. A state change hides the decorations of all
 * layouts, then shows those of the first entry in buttonLayouts with that state. The text setters
 * find their entry the same way but change no visibility, so they work before or after SetState.
 */
#include "hub/collection_item.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "hub/object_number.h"
#include "widgets/style.h"

namespace chatgame {

int CollectionItem::ID() const { return ObjectNumber(gameObject()); }

void CollectionItem::SetState(CollectionButtonState state) {
  m_State = state;
  // Hiding comes first as a full pass because layouts can share an object: the veil belongs to all
  // four locked states.
  for (auto& layout : buttonLayouts)
    for (auto& object : layout.stateObjects)
      if (object) object->SetActive(false);
  if (nameText) nameText->SetColor(state == CollectionButtonState::Selected ? style::kOnPrimaryText : style::kText);
  for (auto& layout : buttonLayouts) {
    if (layout.state != state) continue;
    for (auto& object : layout.stateObjects)
      if (object) object->SetActive(true);
    break;
  }
}

void CollectionItem::SetCharmText(std::string_view str) { SetTextOf(CollectionButtonState::LockedByCharm, str); }
void CollectionItem::SetLevelText(std::string_view str) { SetTextOf(CollectionButtonState::LockedByLevel, str); }

void CollectionItem::SetTextOf(CollectionButtonState state, std::string_view str) {
  for (auto& layout : buttonLayouts) {
    if (layout.state != state) continue;
    for (auto& object : layout.stateObjects)
      if (object)
        if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(str);
    break;
  }
}

}  // namespace chatgame
