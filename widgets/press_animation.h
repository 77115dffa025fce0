// The press animation of a button: the button shrinks a little while it is held. Played on
// pointer down and stopped on pointer up by MyButton and ButtonHandler, which then put the
// scale back exactly as it was, so the animation never leaves a button smaller.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace chatgame {

class PressAnimation : public engine::Behaviour {
 public:
  float pressedScale = 0.92f;  // of the scale at the press
  float duration = 0.08f;      // seconds to reach it

  void Play();
  // Stops only its own tween: another animation of the same transform runs on.
  void Stop();
  bool isPlaying() const { return m_Tween.isActive(); }

  void OnDisable() override { Stop(); }

 private:
  engine::Tween m_Tween;
};

}  // namespace chatgame
