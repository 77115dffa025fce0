// Sparkles that pop in and twinkle.
#include "results/celebration_effect.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <cmath>

namespace chatgame {

// Lays ten sparkle images out on an arc around a point and replays their entrance whenever the
// component is enabled. BuildSparkles only creates the children; OnEnable animates the children of
// its own object, so `effect` has to be the object that carries this component.
void CelebrationEffect::BuildSparkles(engine::RectTransform* effect, engine::Vec2 center) {
  struct Sparkle {
    float degrees, radius, size;
    engine::Color color;
  };
  const engine::Color gold = style::kGold;
  const Sparkle sparkles[] = {
      {-70, 430, 72, engine::Color::White()}, {-48, 500, 48, gold}, {-25, 455, 60, style::kPlayerBubble},
      {-8, 520, 40, engine::Color::White()},  {12, 470, 84, gold},  {30, 510, 44, engine::Color::White()},
      {52, 440, 64, style::kPlayerBubble},    {72, 490, 52, gold},  {-88, 520, 36, gold},
      {88, 420, 40, engine::Color::White()},
  };
  int i = 0;
  for (const Sparkle& s : sparkles) {
    auto* image = kit::ImageNode(effect, "Sparkle" + std::to_string(i++), "sparkle", s.color);
    // Degrees count from straight up, positive to the right, hence sine for x and cosine for y.
    // The first entry (-70, radius 430) lands at about x -404, y 147 - 300 = -153 from `center`.
    float a = s.degrees * 3.14159265f / 180;
    kit::Place(image->rectTransform(), {0.5f, 0.5f}, center + engine::Vec2(s.radius * std::sin(a), s.radius * std::cos(a) - 300),
               {s.size, s.size});
    image->raycastTarget = false;
  }
}

void CelebrationEffect::OnEnable() {
  int i = 0;
  for (auto& child : gameObject()->children()) {
    engine::Transform* t = child->transform();
    // Zero at once, so a sparkle still waiting out its delay stays invisible.
    t->SetLocalScale(engine::Vec3(0, 0, 1));
    // Child order sets the start: the tenth sparkle begins at 0.54 s and is full size at 0.99 s.
    float delay = kStagger * float(i++);
    engine::tweens::LocalScale(t, 1, kPopSeconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([t] {
          // Started only when the pop ends, so two tweens never drive the same scale in one
          // entrance; -1 loops endlessly between 1 and 0.7.
          engine::tweens::LocalScale(t, 0.7f, kTwinkleSeconds).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        });
  }
}

}  // namespace chatgame
