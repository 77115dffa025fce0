/*
 * Marks the rect for a layout rebuild when a fit mode changes, and during that rebuild sets each
 * fitted axis to its minimum or preferred size.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (m == m_HorizontalFit) return;
  m_HorizontalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (m == m_VerticalFit) return;
  m_VerticalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
  // During a rebuild a size change may be the layout's own result, so it must not request yet
  // another rebuild.
  if (!LayoutRebuilder::isRebuilding()) SetDirty();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(Axis axis) {
  FitMode mode = axis == Axis::Horizontal ? m_HorizontalFit : m_VerticalFit;
  RectTransform* rt = rectTransform();
  if (mode == FitMode::Unconstrained || !rt) return;
  float size = mode == FitMode::MinSize ? layout::GetMinSize(rt, axis) : layout::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis, AdjustFittedSize(axis, mode, size));
}

}  // namespace engine
