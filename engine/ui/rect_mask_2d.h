// Clips everything below to this rect (its axis-aligned screen bounds; nested masks
// intersect). Graphics fully outside are neither drawn nor hit by touches.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
