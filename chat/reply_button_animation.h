// The idle motion of a reply button's visual once it has popped in: a gentle bob that
// says "tap me". Stop() puts the visual back where the layout placed it.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class ReplyButtonAnimation : public engine::Behaviour {
 public:
  float amplitude = 6;   // canvas units
  float period = 1.2f;   // seconds for one bob up and down

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnDisable() override { Stop(); }
};

}  // namespace chatgame
