/*
 * Adds a random offset to a local position each frame and takes it off again. m_Placed holds the
 * position last written, so any difference from it is movement by other code and is carried over
 * into m_Rest. LateUpdate takes in such movement, advances the clock and calls Apply, which writes
 * a new offset or, once the time is up, calls Stop.
 */
#include "engine/world/camera_shake.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

Vec3 CameraShake::restPosition() const { return m_Shaking ? m_Rest : transform()->localPosition(); }

void CameraShake::Shake(float power, float duration) {
  Vec3 now = transform()->localPosition();
  if (m_Shaking) m_Rest = m_Rest + (now - m_Placed);  // moved by code since the last offset
  else m_Rest = now;
  m_Placed = now;
  m_Shaking = true;
  m_Power = power;
  m_Duration = duration;
  m_Elapsed = 0;
  m_StartFrame = Time::frameCount();  // this frame's time does not count
  Apply();
}

void CameraShake::Apply() {
  if (m_Elapsed >= m_Duration) {
    Stop();
    return;
  }
  std::uniform_real_distribution<float> offset(-m_Power, m_Power);
  float dx = offset(m_Random), dy = offset(m_Random);
  m_Placed = {m_Rest.x + dx, m_Rest.y + dy, m_Rest.z};
  transform()->SetLocalPosition(m_Placed);
}

void CameraShake::Stop() {
  if (!m_Shaking) return;
  Vec3 now = transform()->localPosition();
  m_Shaking = false;
  transform()->SetLocalPosition(m_Rest + (now - m_Placed));
}

void CameraShake::LateUpdate() {
  if (!m_Shaking || Time::frameCount() == m_StartFrame) return;
  // With a rest x of 0, a placed x of 0.05 and the object now at 1.05, the rest x becomes 1.
  m_Rest = m_Rest + (transform()->localPosition() - m_Placed);
  m_Placed = transform()->localPosition();
  m_Elapsed += Time::deltaTime();
  Apply();
}

void CameraShake::OnDisable() { Stop(); }

}  // namespace engine
