/*
 * Flips on/off switches and keeps grouped ones exclusive. Changes of state go through Set, which
 * stores the value, tells the group, updates the graphic and raises the event last. When a toggle
 * turns on, the group turns its other members off. A toggle joins its group's list when enabled
 * and leaves it when disabled, so disabled toggles take no part in the exclusion.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, Notify::Yes); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, Notify::No); }

void Toggle::Set(bool on, Notify notify) {
  if (on == m_IsOn) return;
  ToggleGroup* g = m_Group.get();
  // The last toggle on in a group that does not allow switching off stays on.
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled() && g->ActiveToggles().size() == 1 &&
      notify == Notify::Yes)
    return;
  // Stored before the group is told, so listeners of the toggles being switched off already see
  // this one on.
  m_IsOn = on;
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this);
  ShowGraphic();
  if (notify == Notify::Yes) onValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGraphic(Graphic* g) {
  m_Graphic = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = m_Graphic.get()) g->SetTint(Color(1, 1, 1, m_IsOn ? 1.0f : 0.0f));
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
  m_Group = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (m_IsOn) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = m_Group.get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = m_Group.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(m_Toggles.begin(), m_Toggles.end(), t) == m_Toggles.end()) m_Toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(m_Toggles, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // Works on a copy because a listener may enable or disable toggles, which edits m_Toggles and
  // would invalidate the loop.
  auto list = m_Toggles;
  for (Toggle* t : list)
    if (t != on && t->isOn()) t->SetIsOnWithoutNotify(false), t->onValueChanged.Invoke(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : m_Toggles)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Set refuses to turn off the last toggle while this is false, so it is raised for the loop and
  // then restored.
  allowSwitchOff = true;
  auto list = m_Toggles;
  for (Toggle* t : list) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace engine
