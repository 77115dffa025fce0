// The charm-change label's own animation (the "VFX/LoveEffect" template): it pops in,
// drifts a little and fades; EffectManager sets its text and destroys it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace chatgame {

class LoveEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> group;

  void Play();

  static engine::GameObject* BuildTemplate(engine::Transform* parent);

  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kDriftSeconds = 1.5f;
  static constexpr float kFadeDelay = 1.3f;
  static constexpr float kFadeSeconds = 0.4f;
};

}  // namespace chatgame
