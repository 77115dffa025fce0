// A group setting over a subtree: alpha multiplies every graphic below, interactable
// gates every selectable below, blocksRaycasts false lets touches through the subtree.
// ignoreParentGroups stops groups further up from applying.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }

  void OnEnable() override;
  void OnDisable() override;
};

// Whether groups above `object` (and on it) let it be interacted with / hit.
bool GroupsAllowInteraction(const class GameObject* object);

}  // namespace engine
