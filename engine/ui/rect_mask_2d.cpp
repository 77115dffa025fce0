/*
 * Registers itself on its rect transform while enabled, clearing the slot only if it still holds
 * this mask.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RectMask2D::OnEnable() {
  if (auto* rt = rectTransform()) rt->RegisterMask(this);
}

void RectMask2D::OnDisable() {
  if (auto* rt = rectTransform())
    if (rt->mask() == this) rt->RegisterMask(nullptr);
}

}  // namespace engine
