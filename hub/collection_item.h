// One wallpaper or avatar button of the collection screen: its object is named by the
// item's ID, and its decorations follow the state it is given (owned, chosen, or locked
// in one of the ways it can be unlocked).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hub/collection_types.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace chatgame {

class CollectionItem : public engine::Behaviour {
 public:
  std::vector<CollectionButtonLayout> buttonLayouts;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> nameText;

  // The object's name as a number, read afresh every time (0 for the default item).
  int ID() const;
  CollectionButtonState state() const { return m_State; }

  // Hides every decoration, shows those of `state`; the name is white on the chosen item's
  // rose card, the text colour everywhere else.
  void SetState(CollectionButtonState state);
  // The texts of the LockedByCharm decorations read `str` ("x120解锁").
  void SetCharmText(std::string_view str);
  // The same for the LockedByLevel decorations ("通关3解锁").
  void SetLevelText(std::string_view str);

 private:
  void SetTextOf(CollectionButtonState state, std::string_view str);
  CollectionButtonState m_State = CollectionButtonState::Unlocked;
};

}  // namespace chatgame
