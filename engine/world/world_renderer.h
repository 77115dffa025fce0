// Base of everything drawn in the world layer (sprites, lines). Renderers draw per camera
// in ascending sorting order; within one order the one farther from the camera (larger z)
// first, then in the order they were made. A renderer draws only while it is enabled on an
// active object that the camera's culling mask takes, and its bounds meet the view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class WorldDrawContext;

class WorldRenderer : public Component {
 public:
  WorldRenderer();
  ~WorldRenderer() override;

  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  // The world-space box around everything it draws.
  virtual Rect bounds() const = 0;

  // ---- world layer side ----
  virtual void Draw(WorldDrawContext& context) = 0;
  unsigned long long sequence() const { return m_Sequence; }

 private:
  int m_SortingOrder = 0;
  unsigned long long m_Sequence;
};

// Where a renderer (or a collider's object) sits in the drawing order; larger is in front.
struct DrawRank {
  int sortingOrder = 0;
  float z = 0;
  unsigned long long sequence = 0;
  bool InFrontOf(const DrawRank& o) const {
    if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
    if (z != o.z) return z < o.z;
    return sequence > o.sequence;
  }
};
DrawRank RankOf(const WorldRenderer& renderer);

}  // namespace engine
