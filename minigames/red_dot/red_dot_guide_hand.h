// The guide's hand on level 1: it pokes up at the first dot again and again, so the
// player sees what to do. It moves its own rect from where the layout put it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace chatgame {

class RedDotGuideHand : public engine::Behaviour {
 public:
  float lift = 26;       // canvas pixels the hand draws back between pokes
  float period = 0.9f;   // seconds per tap

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 m_Rest;
};

}  // namespace chatgame
