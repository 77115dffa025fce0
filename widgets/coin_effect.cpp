/*
 * Flies a burst of coins to a target and reports the first arrival. Spawn creates the effect and
 * gives it its target; Start makes the coins, and each one's fan-out tween leads to Burst, whose
 * flight tween leads to OnCoinArrived. m_IsFinishing lets one arrival start Finish, which runs
 * onReached, waits and destroys the object the coins hang under. Stop replaces that ending with a
 * plain delayed destruction.
 */
#include "widgets/coin_effect.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"

#include <cmath>
#include <random>

namespace chatgame {

namespace {

std::mt19937& rng() {
  // Seeded on first use, then shared by every burst.
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

CoinEffect* CoinEffect::Spawn(engine::Transform* target, engine::Vec3 worldPosition) {
  engine::GameObject* canvas = engine::FindWithTag("UICanvas");
  if (!canvas) engine::log::Error("CoinEffect: no object tagged UICanvas; the coins fly on a root of their own");
  engine::GameObject* object = engine::prefabs::Instantiate("VFX/CoinEffect", canvas ? canvas->transform() : nullptr);
  CoinEffect* effect = object ? object->GetComponent<CoinEffect>() : nullptr;
  if (!effect) {
    engine::log::Error("CoinEffect: the template VFX/CoinEffect has no CoinEffect");
    return nullptr;
  }
  effect->m_Target = target;
  object->transform()->SetPosition(worldPosition);
  // The remembered Ref is a weak handle: a burst that has already destroyed itself gives null and
  // is skipped.
  if (CoinEffect* previous = s_Last.get(); previous && previous != effect) previous->Stop();
  s_Last = effect;
  return effect;
}

void CoinEffect::Start() {
  std::uniform_real_distribution<float> angle(-2.0f, 2.0f);
  for (int i = 0; i < k_Amount; ++i) {
    engine::GameObject* made = coin ? coin.Instantiate(transform()) : nullptr;
    if (!made) {
      // Nothing to fly: the caller still gets its onReached, so its counter counts up.
      engine::log::Error("CoinEffect: no coin template");
      if (!m_IsFinishing) {
        m_IsFinishing = true;
        m_Finishing = StartRoutine(Finish());
      }
      return;
    }
    made->SetActive(true);
    engine::Transform* t = made->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({0, 0, 0});
    float a = angle(rng());
    // The angle is in radians from the +y axis, as x takes the sine and y the cosine. 0 gives (0,
    // 1); the limit 2 gives about (0.91, -0.42), or (127, -58) after the distance of 140.
    engine::Vec3 direction(std::sin(a), std::cos(a), 0);
    engine::tweens::LocalScale(t, 1, kFanOutSeconds).SetEase(engine::Ease::OutCirc);
    engine::tweens::LocalPosition(t, direction * kFanOutDistance, kFanOutSeconds)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this, i, t] { Burst(i, t); });
  }
}

void CoinEffect::Burst(int index, engine::Transform* coinTransform) {
  // The counter may have moved (or gone) since the burst began: aim where it is now.
  engine::Transform* target = m_Target.get();
  // With the target gone the coin shrinks where it is, and its arrival still counts, so onReached
  // is not lost.
  engine::Vec3 to = target ? target->position() : coinTransform->position();
  // Coin 0 leaves at once and coin 9 after 0.45 s. The last lands about 0.2 + 0.45 + 0.666 = 1.32
  // s after Start, well before Finish destroys the object some 5.87 s after it.
  float delay = float(index) * kFlightStagger;
  engine::tweens::LocalScale(coinTransform, 0.5f, kFlightSeconds).SetDelay(delay).SetEase(engine::kDefaultEase);
  engine::tweens::Position(coinTransform, to, kFlightSeconds)
      .SetDelay(delay)
      .SetEase(engine::kDefaultEase)
      .OnComplete([this, coinTransform] { OnCoinArrived(coinTransform); });
}

void CoinEffect::OnCoinArrived(engine::Transform* coinTransform) {
  coinTransform->gameObject()->SetActive(false);
  if (m_IsFinishing) return;
  m_IsFinishing = true;
  m_Finishing = StartRoutine(Finish());
}

engine::Routine CoinEffect::Finish() {
  if (onReached) {
    auto reached = onReached;  // the callback may replace onReached
    reached();
  }
  co_await engine::WaitForSeconds(kLingerSeconds);
  engine::Destroy(gameObject());
}

void CoinEffect::Stop() {
  // Cancelling Finish drops its pending destruction, so an effect that was already lingering gets
  // the full 5 s from now.
  if (m_Finishing) {
    StopRoutine(m_Finishing);
    m_Finishing = {};
  }
  StartRoutine(DestroyLater(kLingerSeconds));
}

engine::Routine CoinEffect::DestroyLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Destroy(gameObject());
}

}  // namespace chatgame
