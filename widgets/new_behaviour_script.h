// Writes "shown" to the log when its object's picture comes into view and "hidden" when it
// leaves it (switched off, moved off screen, or its object deactivated). A debugging aid
// some scenes carry. The picture is the object's UI graphic; without one it never shows.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class NewBehaviourScript : public engine::Behaviour {
 public:
  bool isShown() const { return m_Shown; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Visible() const;
  void Report(bool shown);
  bool m_Shown = false;
};

}  // namespace chatgame
