// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#pragma once

#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Called by a toggle that turned on: the others turn off.
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();
  const std::vector<Toggle*>& toggles() const { return m_Toggles; }

 private:
  std::vector<Toggle*> m_Toggles;
};

}  // namespace engine
