/*
 * Pops a copy of the charm label template under a parent and plays the charm sound. The copy gets
 * its text first, then starts its own LoveEffect animation, and a timer set here destroys it. A
 * missing template costs only the label, as the sound still plays; a null parent stops both.
 */
#include "widgets/effect_manager.h"

#include "data/resource_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "widgets/love_effect.h"
#include "widgets/sounds.h"

#include <string>

namespace chatgame {

namespace {
// Must outlast LoveEffect's fade, which ends at 1.3 + 0.4 = 1.7 s; a shorter life would cut it
// off.
constexpr float kLabelLifetime = 2.0f;
}

void EffectManager::PlayLoveEffect(engine::Transform* parent, int value) {
  if (!parent) {
    engine::log::Warning("PlayLoveEffect({}) without a parent", value);
    return;
  }
  const engine::Prefab& label = ResourceManager::Instance()->loveEffect;
  engine::GameObject* copy = label ? label.Instantiate(parent) : nullptr;
  if (!copy) {
    engine::log::Error("PlayLoveEffect: no charm label template (VFX/LoveEffect)");
  } else {
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true))
      text->SetText(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
    if (auto* animation = copy->GetComponent<LoveEffect>()) animation->Play();
    engine::Transform* self = copy->transform();
    engine::tweens::Wait(kLabelLifetime).SetTarget(self).OnComplete([self] { engine::Destroy(self->gameObject()); });
  }
  sounds::PlayOneShot("扣除魅力值音效");
}

}  // namespace chatgame
