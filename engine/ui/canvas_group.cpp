/*
 * Registers enabled groups with their RectTransforms, so that the interaction check can climb from
 * an object to its ancestors and stop at the first group that settles the answer.
 */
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
  // Groups register with their rect transforms: walk those, no component search.
  auto allows = [](const CanvasGroup* g, bool& stop) {
    if (!g || !g->isActiveAndEnabled()) return true;
    // Tested before ignoreParentGroups, so a group that is not interactable blocks even when it
    // ignores its parents.
    if (!g->interactable) return false;
    stop = g->ignoreParentGroups;
    return true;
  };
  const GameObject* go = object;
  if (go)
    if (auto* rt = dynamic_cast<const RectTransform*>(go->transform())) {
      for (; rt; rt = rt->parentRect()) {
        bool stop = false;
        if (!allows(rt->canvasGroup(), stop)) return false;
        if (stop) return true;
        // Remembers the topmost object with a rect, so the slower walk can carry on from its
        // parent.
        go = rt->gameObject();
      }
      go = go->parentObject();  // above the UI (rare): looked at the slow way
    }
  for (; go; go = go->parentObject()) {
    for (auto& c : go->components()) {
      bool stop = false;
      if (!allows(dynamic_cast<CanvasGroup*>(c.get()), stop)) return false;
      if (stop) return true;
    }
  }
  return true;
}

}  // namespace engine
