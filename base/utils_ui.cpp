// Forced layout, child clean-up and the pointer hit test of Utils.
#include "base/utils.h"

#include "base/view_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/ui.h"

namespace chatgame {

std::vector<engine::RaycastResult> Utils::m_RaycastResults;

void Utils::UpdateLayout(engine::GameObject* object) {
  if (object) engine::ui::UpdateLayout(object);
}

void Utils::UpdateLayout(engine::Transform* transform) {
  if (transform) engine::ui::UpdateLayout(transform->gameObject());
}

void Utils::DestoryChildren(engine::Transform* transform) {
  if (!transform) return;
  // The pointers are copied first, so the walk over children() has ended before Destroy can change
  // that list.
  std::vector<engine::GameObject*> children;
  for (auto& child : transform->gameObject()->children()) children.push_back(child.get());
  for (engine::GameObject* child : children) engine::Destroy(child);
}

// Looks at the first touch only; no touch, canvas or raycaster means false.
bool Utils::IsPointerClickOnObject(const engine::GameObject* object) {
  if (!object || engine::Input::touchCount() == 0) return false;
  engine::RectTransform* canvas = ViewController::GetUICanvas();
  if (!canvas) return false;
  auto* raycaster = canvas->gameObject()->GetComponent<engine::GraphicRaycaster>();
  if (!raycaster) return false;
  // The list is shared between calls, so it is emptied first and an earlier call's hits cannot
  // count.
  m_RaycastResults.clear();
  raycaster->Raycast(engine::Input::GetTouch(0).position, m_RaycastResults);
  // Any hit in the list counts, not just the first, but it must be the object itself: a hit on its
  // child does not match.
  for (const engine::RaycastResult& hit : m_RaycastResults)
    if (hit.gameObject == object) return true;
  return false;
}

}  // namespace chatgame
