/*
 * Drives a photo's glow from one bloom value, which Blink tweens up and back, and repeats the
 * blink on a timer while the highlight is enabled.
 */
#include "hub/photo.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace chatgame {

namespace {
constexpr float kGlowAlphaAtPeak = 0.6f;
}

void Photo::Awake() {
  m_Material = BloomMaterial{kShaderName, 1};
  SetBloom(1);
}

void Photo::SetBloom(float value) {
  m_Material.bloom = value;
  if (!glow) return;
  // Maps bloom 1 to 7 onto 0 to 1: bloom 4 gives light 0.5 and alpha 0.3.
  float light = std::clamp((value - 1) / (kBlinkPeak - 1), 0.0f, 1.0f);
  engine::Color colour = glow->color();
  colour.a = light * kGlowAlphaAtPeak;
  glow->SetColor(colour);
}

void Photo::Blink() {
  // Ends a blink still running, so two tweens never write the bloom at once.
  engine::tweens::Kill(this);
  SetBloom(1);
  engine::tweens::Float([this] { return Bloom(); }, [this](float v) { SetBloom(v); }, kBlinkPeak, kBlinkHalfSeconds)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetTarget(this);
}

void NewPhotoHighlight::OnEnable() {
  if (badge) badge->SetActive(true);
  // Zero makes the first Update blink at once instead of after a full interval.
  m_UntilBlink = 0;
}

void NewPhotoHighlight::OnDisable() {
  if (badge) badge->SetActive(false);
}

void NewPhotoHighlight::Update() {
  m_UntilBlink -= engine::Time::deltaTime();
  if (m_UntilBlink > 0) return;
  m_UntilBlink = kBlinkEverySeconds;
  if (auto* photo = GetComponent<Photo>()) photo->Blink();
}

}  // namespace chatgame
