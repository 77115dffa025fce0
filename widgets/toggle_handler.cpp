/*
 * Awake looks up the components on the same object and subscribes to the toggle; Start and later
 * changes then go through Refresh, which reads the toggle's state afresh instead of taking the
 * event's value.
 */
#include "widgets/toggle_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "widgets/event_holder.h"
#include "widgets/sounds.h"

namespace chatgame {

void ToggleHandler::Awake() {
  m_EventHolder = GetComponent<EventHolder>();
  m_Toggle = GetComponent<engine::Toggle>();
  m_Image = GetComponent<engine::Image>();
  if (!m_Toggle) {
    engine::log::Warning("ToggleHandler on \"{}\": no toggle on the object", name());
    return;
  }
  engine::Ref<ToggleHandler> self = this;
  m_Toggle->onValueChanged.Subscribe([self](bool) {
    // The weak reference covers a handler destroyed before its toggle, and changes made while it
    // is inactive are ignored.
    if (self && self->isActiveAndEnabled()) self->Refresh();
  });
}

void ToggleHandler::Refresh() {
  // A missing toggle counts as off.
  bool on = m_Toggle && m_Toggle->isOn();
  if (m_Image) {
    const auto& icon = on ? onIcon : offIcon;
    if (icon) {
      m_Image->SetSprite(icon);
      m_Image->SetNativeSize();
    } else {
      engine::log::Warning("ToggleHandler on \"{}\": no {} icon", name(), on ? "on" : "off");
    }
  }
  if (auto* text = GetComponentInChildren<engine::Text>()) text->SetColor(on ? onTextColor : offTextColor);
  if (!soundClipName.empty()) sounds::PlayOneShot(soundClipName);
  if (m_EventHolder) m_EventHolder->Invoke();
}

}  // namespace chatgame
