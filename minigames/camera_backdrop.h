// A picture behind a mini-game that always fills the camera's view: centred on the camera
// and scaled to cover it (a taller or wider window crops the picture, never shows an edge).
// It stays put while the camera shakes, so only the game shakes over it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace chatgame {

class CameraBackdrop : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> camera;

  void Start() override;
  void LateUpdate() override;

 private:
  float m_Height = 0, m_Aspect = 0;
};

}  // namespace chatgame
