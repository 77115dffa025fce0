// The win screen's celebration: sparkles around the card's top that pop in one after the
// other when shown, then twinkle gently until the screen goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace chatgame {

class CelebrationEffect : public engine::Behaviour {
 public:
  static constexpr float kPopSeconds = 0.45f;
  static constexpr float kStagger = 0.06f;
  static constexpr float kTwinkleSeconds = 0.9f;

  // The sparkles (children of `effect`) in an arc above `center`.
  static void BuildSparkles(engine::RectTransform* effect, engine::Vec2 center);

  void OnEnable() override;
};

}  // namespace chatgame
