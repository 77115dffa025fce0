// Shakes its object (a camera) and puts it back exactly. Each frame of a shake the object
// stands at its rest position plus a random offset of up to `power` in x and y; when the
// duration has run out it is at its rest position again. A shake started during another
// keeps the rest position of the first, so overlapping shakes end where they started.
// Code that moves the object during a shake moves the rest position with it. Positions are
// local ones (the world position of a root object), so putting back is exact.
//
//   camera->gameObject()->AddComponent<CameraShake>()->Shake(0.1f, 0.25f);
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <random>

namespace engine {

class CameraShake : public Behaviour {
 public:
  // The first offset is applied at once; the object is put back after `duration` seconds
  // of scaled frame time (at once for 0 or less).
  void Shake(float power = 0.1f, float duration = 0.25f);
  // Puts the object back now.
  void Stop();
  bool isShaking() const { return m_Shaking; }
  // Where the object is put back to (its local position when not shaking).
  Vec3 restPosition() const;
  void SetSeed(uint32_t seed) { m_Random.seed(seed); }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply();
  std::mt19937 m_Random{0x5EED};
  bool m_Shaking = false;
  Vec3 m_Rest;
  Vec3 m_Placed;  // where the shake last put the object
  float m_Power = 0, m_Duration = 0;
  double m_Elapsed = 0;  // in double, so fifteen 60 Hz frames reach 0.25 s
  int m_StartFrame = -1;
};

}  // namespace engine
