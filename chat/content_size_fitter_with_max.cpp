/*
 * Limits the size the base fitter hands over to a cap per axis, and marks the layout dirty when a
 * cap really changes.
 */
#include "chat/content_size_fitter_with_max.h"

#include <algorithm>

namespace chatgame {

void ContentSizeFitterWithMax::SetMaxWidth(float value) {
  if (value == m_MaxWidth) return;
  m_MaxWidth = value;
  SetDirty();
}

void ContentSizeFitterWithMax::SetMaxHeight(float value) {
  if (value == m_MaxHeight) return;
  m_MaxHeight = value;
  SetDirty();
}

float ContentSizeFitterWithMax::AdjustFittedSize(engine::Axis axis, FitMode mode, float size) {
  if (mode != FitMode::PreferredSize && mode != FitMode::MinSize) return size;
  float cap = axis == engine::Axis::Horizontal ? m_MaxWidth : m_MaxHeight;
  // With a cap of 600, 720 becomes 600 and 400 stays.
  return cap > 0 ? std::min(size, cap) : size;
}

}  // namespace chatgame
