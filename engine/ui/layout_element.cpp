/*
 * Stores size overrides for one object and requests a new layout whenever one changes.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The parent is marked because a group there reads these values and decides whether to place this
// object; the object's own rect is marked too. Without a rect transform nothing happens.
void LayoutElement::SetDirty() {
  if (auto* rt = rectTransform()) {
    if (rt->parentRect()) LayoutRebuilder::MarkLayoutForRebuild(rt->parentRect());
    LayoutRebuilder::MarkLayoutForRebuild(rt);
  }
}

void LayoutElement::SetIgnoreLayout(bool v) { m_Ignore = v; SetDirty(); }
void LayoutElement::SetMinWidth(float v) { m_MinWidth = v; SetDirty(); }
void LayoutElement::SetMinHeight(float v) { m_MinHeight = v; SetDirty(); }
void LayoutElement::SetPreferredWidth(float v) { m_PreferredWidth = v; SetDirty(); }
void LayoutElement::SetPreferredHeight(float v) { m_PreferredHeight = v; SetDirty(); }
void LayoutElement::SetFlexibleWidth(float v) { m_FlexibleWidth = v; SetDirty(); }
void LayoutElement::SetFlexibleHeight(float v) { m_FlexibleHeight = v; SetDirty(); }
void LayoutElement::SetLayoutPriority(int p) { m_Priority = p; SetDirty(); }

}  // namespace engine
