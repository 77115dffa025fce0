// Finds the graphics of its canvas under a screen point: topmost first (higher sorting
// order, then later drawn), clipped by masks, skipping inactive objects, graphics with
// raycastTarget false and subtrees whose canvas group has blocksRaycasts false.
// Nested canvases with their own sorting order but no raycaster of their own are included.
#pragma once

#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_system.h"

#include <vector>

namespace engine {

class GraphicRaycaster : public UIBehaviour {
 public:
  // Appends hits (topmost first) to `out`.
  void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
  // The passes this raycaster answers for, with their draw-order indices.
  void AppendUnits(std::vector<std::pair<class Canvas*, int>>& out) const;
};

}  // namespace engine
