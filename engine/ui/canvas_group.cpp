#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void CanvasGroup::OnEnable() {
  if (auto* rt = rectTransform()) rt->RegisterCanvasGroup(this);
}

void CanvasGroup::OnDisable() {
  if (auto* rt = rectTransform())
    if (rt->canvasGroup() == this) rt->RegisterCanvasGroup(nullptr);
}

bool GroupsAllowInteraction(const GameObject* object) {
  for (const GameObject* go = object; go; go = go->parentObject()) {
    for (auto& c : go->components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
