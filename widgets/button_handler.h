// Gives any UI button the game's feel: a press animation with the scale of before the
// press put back exactly on release, an optional click sound by clip name, and per-state
// layouts. Put it on the object of an engine::Button (a PressAnimation there is used;
// an EventTrigger is added when missing).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "widgets/generic_button_layout.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace chatgame {

class EventTrigger;
class PressAnimation;

class ButtonHandler : public engine::Behaviour {
 public:
  std::vector<GenericButtonLayout> buttonLayouts;
  // The effect played on click; empty for none.
  std::string soundClipName;

  // The object's name read as a decimal integer (level buttons are named by number);
  // -1, logged, when the name is not one.
  int ID() const;
  // Hides every object of every layout, then shows those of the first layout of `state`.
  void SetLayoutByState(GenericButtonState state);

  void Awake() override;
  // A button hidden while held is put back as it was before the press.
  void OnDisable() override;

 private:
  void OnPointerDown();
  void OnPointerUp();
  void OnClick();

  engine::Ref<PressAnimation> m_Animation;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<EventTrigger> m_EventTrigger;
  engine::Vec3 m_OriginScale = engine::Vec3::one();
  bool m_Pressed = false;
};

}  // namespace chatgame
