// Keeps a UI element over a point of the world, as the camera sees it (a counter on a disc,
// a hint beside a character): its rect is anchored to the bottom-left of a parent that
// fills the canvas and moved every frame the camera or the point moves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace chatgame {

class WorldAnchor : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> camera;  // the main camera when unset
  engine::Vec2 worldPoint;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec2 m_Placed{-1e9f, -1e9f};
};

}  // namespace chatgame
