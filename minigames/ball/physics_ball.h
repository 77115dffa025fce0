// One ball of the ball game: grey until a lit ball touches it, then lit in a colour drawn
// from `colors`. Colour only passes from a lit ball to a grey one, and only while the game
// is playing. A real hit (not a ball settling) plays the knock when no effect is playing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <random>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace chatgame {

class MiniGameBase;

class PhysicsBall : public engine::Behaviour {
 public:
  static constexpr const char* kHitSound = "收集球球-单个小球碰撞触发音效";
  // Touches slower than this (world units per second) are balls settling, not knocks.
  static constexpr float kHitSpeed = 0.8f;

  bool isGray = false;
  engine::Ref<engine::SpriteRenderer> ballSr;  // on a child, kept upright
  engine::Ref<engine::SpriteRenderer> glowSr;  // the lit lamp's halo (may be absent)
  std::vector<engine::Color> colors;
  engine::Color gray = engine::Color::Hex(0xB9B4C7);

  void Awake() override;
  void LateUpdate() override;  // the picture stays upright while the ball rolls
  // Lit for good, in a colour drawn from `colors`.
  void SetAsColorfulBall();
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  engine::Color color() const;
  static void SetSeed(unsigned seed) { s_Random.seed(seed); }

 private:
  void TakeColourFrom(const engine::Collision2D& collision);

  engine::Ref<MiniGameBase> m_MiniGameBase;
  static std::mt19937 s_Random;
};

}  // namespace chatgame
