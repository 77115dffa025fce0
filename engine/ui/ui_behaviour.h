// Base of every UI component: the behaviour plus the hooks its rect transform calls.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  // The object's rect transform (UI objects are made with one: ui::CreateUIObject).
  RectTransform* rectTransform() const;

  // Hooks, called by the rect transform.
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
};

// Which axis a layout call is about.
enum class Axis { Horizontal = 0, Vertical = 1 };

// Nine ways to place content in a rect.
enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

}  // namespace engine
