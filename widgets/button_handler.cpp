#include "widgets/button_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "widgets/event_trigger.h"
#include "widgets/press_animation.h"
#include "widgets/sounds.h"

#include <charconv>

namespace chatgame {

int ButtonHandler::ID() const {
  const std::string& name = gameObject()->name();
  size_t begin = name.find_first_not_of(' '), end = name.find_last_not_of(' ');
  int value = 0;
  if (begin != std::string::npos) {
    const char* first = name.data() + begin;
    if (*first == '+') ++first;  // "+7" reads as 7, as the usual integer parse does
    const char* last = name.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && ptr == last) return value;
  }
  engine::log::Error("ButtonHandler: the name \"{}\" is not a number", name);
  return -1;
}

void ButtonHandler::SetLayoutByState(GenericButtonState state) {
  for (auto& layout : buttonLayouts)
    for (auto& object : layout.stateObjects)
      if (object) object->SetActive(false);
  for (auto& layout : buttonLayouts) {
    if (layout.state != state) continue;
    for (auto& object : layout.stateObjects)
      if (object) object->SetActive(true);
    return;
  }
}

void ButtonHandler::Awake() {
  m_Animation = GetComponent<PressAnimation>();
  m_EventTrigger = GetComponent<EventTrigger>();
  if (!m_EventTrigger) m_EventTrigger = gameObject()->AddComponent<EventTrigger>();
  // The trigger may outlive this component: reach it through a weak handle.
  engine::Ref<ButtonHandler> self = this;
  m_EventTrigger->Add(EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
    if (self && self->isActiveAndEnabled()) self->OnPointerDown();
  });
  m_EventTrigger->Add(EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
    if (self && self->isActiveAndEnabled()) self->OnPointerUp();
  });
  m_Button = GetComponent<engine::Button>();
  if (!m_Button) {
    engine::log::Warning("ButtonHandler on \"{}\": no button on the object; clicks make no sound", name());
    return;
  }
  // A click that hides its own screen (a close button) still sounds: the handler may be
  // called after the screen's own, which switched it off.
  m_Button->onClick.Subscribe([self] {
    if (self && self->enabled()) self->OnClick();
  });
}

void ButtonHandler::OnDisable() {
  if (m_Pressed) OnPointerUp();
}

void ButtonHandler::OnPointerDown() {
  if (m_Pressed) OnPointerUp();  // a second press without a release: start from the real scale
  m_OriginScale = transform()->localScale();
  m_Pressed = true;
  if (m_Animation) m_Animation->Play();
}

void ButtonHandler::OnPointerUp() {
  if (!m_Pressed) return;
  m_Pressed = false;
  if (m_Animation) m_Animation->Stop();
  transform()->SetLocalScale(m_OriginScale);
}

void ButtonHandler::OnClick() {
  if (soundClipName.empty()) return;
  sounds::PlayOneShot(soundClipName);
}

}  // namespace chatgame
