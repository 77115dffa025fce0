// An on/off switch: a tap flips isOn, shows its graphic when on, and raises
// onValueChanged. In a toggle group only one is on at a time.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn() const { return m_IsOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Event<bool> onValueChanged;

  // Shown (alpha 1) when on, hidden (alpha 0) when off.
  Graphic* graphic() const { return m_Graphic.get(); }
  void SetGraphic(Graphic* g);

  ToggleGroup* group() const { return m_Group.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Notify { Yes, No };
  void Set(bool on, Notify notify);
  void ShowGraphic();
  bool m_IsOn = false;
  Ref<Graphic> m_Graphic;
  Ref<ToggleGroup> m_Group;
};

}  // namespace engine
