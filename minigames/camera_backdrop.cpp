/*
 * Keeps a sprite centred behind the camera, following it after each frame's updates and rescaling
 * only when the view's height or aspect changes.
 */
#include "minigames/camera_backdrop.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/world/camera.h"
#include "engine/world/camera_shake.h"
#include "engine/world/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

// Places the picture at once instead of waiting for the first LateUpdate.
void CameraBackdrop::Start() { LateUpdate(); }

void CameraBackdrop::LateUpdate() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!camera || !renderer || !renderer->sprite()) return;
  // The camera's rest position: a shake moves the game, not the backdrop.
  auto* shake = camera->GetComponent<engine::CameraShake>();
  engine::Vec3 rest = shake ? shake->restPosition() : camera->transform()->position();
  transform()->SetPosition({rest.x, rest.y, 100});
  float height = camera->orthographicSize() * 2, aspect = camera->aspect();
  if (height == m_Height && aspect == m_Aspect) return;
  m_Height = height;
  m_Aspect = aspect;
  engine::Vec2 size = renderer->size();
  if (size.x <= 0 || size.y <= 0) return;
  // The larger ratio covers both sides: a 10.8 by 19.2 view over a 5.4 by 19.2 picture gives
  // max(2, 1) = 2.
  float scale = std::max(height * aspect / size.x, height / size.y);
  transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace chatgame
