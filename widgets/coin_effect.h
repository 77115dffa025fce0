// The burst of coins that flies from a point of the screen into a charm counter when a
// reward is claimed; `onReached` tells the caller when the first coin has arrived so the
// counter can count up. At most one burst is remembered: a new one stops the previous.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace chatgame {

class CoinEffect : public engine::Behaviour {
 public:
  static constexpr int k_Amount = 10;
  static constexpr float kFanOutSeconds = 0.2f;
  static constexpr float kFanOutDistance = 140;
  static constexpr float kFlightSeconds = 0.666f;
  static constexpr float kFlightStagger = 0.05f;
  static constexpr float kLingerSeconds = 5;

  engine::Prefab coin;              // one coin, built under the effect
  std::function<void()> onReached;  // once, when the first coin arrives

  // A burst at `worldPosition` (screen pixels for UI) flying to `target`. Set onReached on
  // the result right away. Stops the burst spawned before it.
  static CoinEffect* Spawn(engine::Transform* target, engine::Vec3 worldPosition);
  // Ends the effect early: it is destroyed 5 s from now; coins in flight keep flying and
  // the first to arrive still runs onReached.
  void Stop();

  bool isFinishing() const { return m_IsFinishing; }
  static CoinEffect* remembered() { return s_Last.get(); }

  void Start() override;

  static engine::GameObject* BuildTemplate(engine::Transform* parent);

 private:
  void Burst(int index, engine::Transform* coinTransform);
  void OnCoinArrived(engine::Transform* coinTransform);
  engine::Routine Finish();
  engine::Routine DestroyLater(float seconds);

  engine::Ref<engine::Transform> m_Target;
  bool m_IsFinishing = false;
  engine::RoutineHandle m_Finishing;

  static inline engine::Ref<CoinEffect> s_Last;
};

}  // namespace chatgame
