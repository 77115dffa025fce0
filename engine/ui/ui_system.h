// The UI's frame hooks (events in the input phase, layout in the layout phase, canvases in
// the draw list) and the walk over a canvas that drawing and touch hit tests share.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class ScrollRect;

// One graphic under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas pass it was drawn in
  int sortingOrder = 0;
  int unitIndex = 0;  // position of its canvas pass in draw order
  int depth = 0;      // draw order inside the pass
  Vec2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

namespace ui::detail {

void EnsureSystems();
// Refits root canvases, rebuilds dirty layout, lets scroll rects follow their content.
void RunLayoutPass();
void RegisterScrollRect(ScrollRect* s);
void UnregisterScrollRect(ScrollRect* s);
// Canvas passes in draw order (ascending sortingOrder).
std::vector<Canvas*> DrawUnits();
// Hits of one canvas pass at a screen point, in draw order (not yet sorted topmost first).
void RaycastUnit(Canvas* unit, int unitIndex, Vec2 screenPoint, std::vector<RaycastResult>& out);
// Sorts hits topmost first: higher sorting order, later pass, later drawn.
void SortHits(std::vector<RaycastResult>& hits);
// Graphics drawn in the last drawn frame (tests check culling with it).
long long graphicsDrawnLastFrame();

}  // namespace ui::detail
}  // namespace engine
