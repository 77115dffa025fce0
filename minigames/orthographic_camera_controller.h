// The mini-game scene's camera: fitted when it wakes so that every screen sees the width a
// 0.562 screen (9:16) sees at the scene's size, a narrower screen more height, a wider one
// less; refitted when the window changes shape. Shakes for a failure and puts the camera
// back where it was.
//
//   auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>(CameraDesc{.orthographicSize = 9.6f});
//   auto* controller = camera->gameObject()->AddComponent<OrthographicCameraController>();
//   controller->Shake();                       // 0.1 world units for 0.25 s
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class CameraShake;
}  // namespace engine

namespace chatgame {

class OrthographicCameraController : public engine::Behaviour {
 public:
  static constexpr float k_Aspect = 0.562f;

  // Every frame the camera stands at its rest position plus up to `power` in x and y, and
  // is back there after `duration`. A shake started during another keeps the first one's
  // rest position, so the camera always ends where it was before the shaking began.
  void Shake(float power = 0.1f, float duration = 0.25f);
  bool isShaking() const;

  engine::Camera* camera() const { return m_Camera.get(); }
  // The orthographic size the scene set, before fitting.
  float referenceSize() const { return m_Size; }

  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::CameraShake> m_Shake;
  float m_Size = 0;
  float m_FittedAspect = 0;
};

}  // namespace chatgame
