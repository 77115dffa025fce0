/*
 * Keeps the visible width steady by resizing an orthographic camera. Awake stores the scene's size
 * as the reference, Fit derives the camera's size from it, and LateUpdate fits again once the
 * aspect has moved by more than 0.0001.
 */
#include "minigames/orthographic_camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/world/camera.h"
#include "engine/world/camera_shake.h"

#include <cmath>

namespace chatgame {

void OrthographicCameraController::Awake() {
  m_Camera = GetComponent<engine::Camera>();
  if (!m_Camera) {
    engine::log::Error("OrthographicCameraController on {}: there is no camera on its object", gameObject()->name());
    // Returning here leaves both references empty, so LateUpdate and Shake do nothing afterwards.
    return;
  }
  m_Shake = GetComponent<engine::CameraShake>();
  if (!m_Shake) m_Shake = gameObject()->AddComponent<engine::CameraShake>();
  // Read before Fit overwrites the camera's size; each refit starts from this value, so refits
  // never add up.
  m_Size = m_Camera->orthographicSize();
  Fit();
}

void OrthographicCameraController::Fit() {
  m_FittedAspect = m_Camera->aspect();
  m_Camera->SetOrthographicSize(engine::OrthographicSizeKeepingWidth(m_Size, k_Aspect, m_FittedAspect));
}

void OrthographicCameraController::LateUpdate() {
  // A desktop window can change shape while a game runs.
  if (m_Camera && std::fabs(m_Camera->aspect() - m_FittedAspect) > 1e-4f) Fit();
}

void OrthographicCameraController::Shake(float power, float duration) {
  if (m_Shake) m_Shake->Shake(power, duration);
}

bool OrthographicCameraController::isShaking() const { return m_Shake && m_Shake->isShaking(); }

}  // namespace chatgame
