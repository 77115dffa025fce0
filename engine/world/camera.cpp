/*
 * Converts between game-area pixels and world units for an orthographic view. The view rectangle,
 * the pixel scale and both conversions are worked out afresh at each call from the object's
 * position, the half height and the aspect, so they follow a moved object or a resized screen at
 * once. Constructing a camera enters it in the world layer's list, which main() searches, and
 * destroying it takes it out again.
 */
#include "engine/world/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/world/world_input.h"
#include "engine/world/world_layer.h"

#include <algorithm>

namespace engine {

Camera::Camera() : Camera(CameraDesc{}) {}

Camera::Camera(const CameraDesc& desc) : m_Desc(desc) {
  SetOrthographicSize(desc.orthographicSize);
  WorldLayer::Register(this);
  WorldInput::EnsureSystem();
}

Camera::~Camera() { WorldLayer::Unregister(this); }

Camera* Camera::main() {
  for (Camera* c : WorldLayer::cameras())
    if (c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested()) return c;
  return nullptr;
}

void Camera::SetOrthographicSize(float size) {
  // A view of no height would divide by zero in every conversion.
  m_Desc.orthographicSize = std::max(size, 1e-4f);
}

float Camera::aspect() const {
  if (m_Desc.aspect > 0) return m_Desc.aspect;
  int h = Screen::height();
  return h > 0 ? float(Screen::width()) / float(h) : 1.0f;
}

void Camera::SetAspect(float aspect) { m_Desc.aspect = aspect; }

// The aspect is read once, here, so a later resize needs another call. For 8 at 0.5625 on a screen
// of aspect 0.45 the size becomes 8 / (0.45 / 0.5625) = 10, and both views are 9 units wide.
void Camera::FitWidth(float referenceSize, float referenceAspect) {
  SetOrthographicSize(OrthographicSizeKeepingWidth(referenceSize, referenceAspect, aspect()));
}

bool Camera::Draws(const GameObject& object) const {
  int layer = object.layer;
  // The range test must come first: shifting a 32-bit mask by a negative count, or by 32 or more,
  // is undefined.
  return layer >= 0 && layer < 32 && (m_Desc.cullingMask >> layer) & 1u;
}

Vec2 Camera::center() const {
  Vec3 p = transform()->position();
  return {p.x, p.y};
}

Rect Camera::viewRect() const {
  float h = m_Desc.orthographicSize * 2, w = h * aspect();
  Vec2 c = center();
  return Rect(c.x - w / 2, c.y - h / 2, w, h);
}

float Camera::pixelsPerUnit() const { return float(std::max(Screen::height(), 1)) / (m_Desc.orthographicSize * 2); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Rect view = viewRect();
  // At least one pixel each way, so a screen of no size does not divide by zero.
  float sw = float(std::max(Screen::width(), 1)), sh = float(std::max(Screen::height(), 1));
  return {view.x + screen.x / sw * view.width, view.y + screen.y / sh * view.height};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  Rect view = viewRect();
  float sw = float(std::max(Screen::width(), 1)), sh = float(std::max(Screen::height(), 1));
  return {(world.x - view.x) / view.width * sw, (world.y - view.y) / view.height * sh};
}

float OrthographicSizeKeepingWidth(float size, float referenceAspect, float aspect) {
  if (referenceAspect <= 0 || aspect <= 0) return size;
  return size / (aspect / referenceAspect);
}

}  // namespace engine
