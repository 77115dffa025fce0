/*
 * Projects a world point to the screen in each LateUpdate and moves a UI rect there. Start sets
 * the bottom-left anchors first, because the position is measured from them, and then places the
 * rect without waiting for a frame's LateUpdate.
 */
#include "minigames/world_anchor.h"

#include "engine/ui/ui.h"
#include "engine/world/camera.h"

#include <cmath>

namespace chatgame {

void WorldAnchor::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchors({0, 0}, {0, 0});
  LateUpdate();
}

void WorldAnchor::LateUpdate() {
  engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  auto* canvas = rect ? gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!cam || !canvas) return;
  // Screen pixels become canvas units: at a scale of 0.5, pixel 300 becomes 600.
  engine::Vec2 at = cam->WorldToScreenPoint(worldPoint) * (1.0f / canvas->scaleFactor());
  // Moving the rect re-lays it out: only when it really moved.
  if (std::fabs(at.x - m_Placed.x) < 0.01f && std::fabs(at.y - m_Placed.y) < 0.01f) return;
  m_Placed = at;
  rect->SetAnchoredPosition(at);
}

}  // namespace chatgame
