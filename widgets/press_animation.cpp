/*
 * Keeps one scale tween at a time in m_Tween, so a release or a disable can end it midway.
 */
#include "widgets/press_animation.h"

#include "engine/anim/tweens.h"
#include "engine/core/transform.h"

namespace chatgame {

void PressAnimation::Play() {
  Stop();
  // Starts from the current scale: 1 shrinks to 0.92, but playing again before the scale is put
  // back would aim at about 0.85.
  engine::Vec3 from = transform()->localScale();
  m_Tween = engine::tweens::LocalScale(transform(), from * pressedScale, duration)
                .SetEase(engine::Ease::OutQuad)
                .SetTimeMode(engine::TimeMode::Unscaled);  // a paused game still has buttons
}

void PressAnimation::Stop() { m_Tween.Kill(); }

}  // namespace chatgame
