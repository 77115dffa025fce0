/*
 * Moves a UI rect down and up in a loop on unscaled time, measured from the position it had at
 * Start.
 */
#include "minigames/red_dot/red_dot_guide_hand.h"

#include "engine/core/time.h"
#include "engine/ui/ui.h"

#include <cmath>

namespace chatgame {

void RedDotGuideHand::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) m_Rest = rect->anchoredPosition();
}

void RedDotGuideHand::Update() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect || period <= 0) return;
  // Back slowly, then a quick poke up to the dot.
  float phase = std::fmod(engine::Time::unscaledTime(), period) / period;
  // Phase 0.35 gives 0.5, or 13 pixels down at the default lift; 0.7 gives 1, the lowest point.
  float back = phase < 0.7f ? phase / 0.7f : 1 - (phase - 0.7f) / 0.3f;
  rect->SetAnchoredPosition({m_Rest.x, m_Rest.y - lift * back});
}

}  // namespace chatgame
