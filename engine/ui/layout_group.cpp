// Layout groups: the shared child bookkeeping and the row/column algorithm.
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {
namespace {
// Axis 0 is x and axis 1 is y throughout the layout code.
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

void LayoutGroup::SetPadding(Padding p) {
  m_Padding = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment a) {
  m_ChildAlignment = a;
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// The parent is marked, not this rect, since its own layout may have relied on the sizes this
// group reported.
void LayoutGroup::OnDisable() {
  if (auto* rt = rectTransform(); rt && rt->parentRect()) LayoutRebuilder::MarkLayoutForRebuild(rt->parentRect());
}

// Applying a layout resizes rects, so marking during a rebuild would let the layout keep
// requesting itself.
void LayoutGroup::OnRectTransformDimensionsChange() {
  if (!LayoutRebuilder::isRebuilding()) SetDirty();
}

// Refills the child list that the other three passes reuse, so it must run before them in each
// rebuild.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  m_RectChildren.clear();
  for (auto& child : gameObject()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(child->transform());
    // Children awaiting destruction are still in the hierarchy but must no longer take up room.
    if (!rt || !child->activeInHierarchy() || child->isDestroyRequested()) continue;
    bool ignore = false;
    // One enabled component asking to be ignored is enough; a disabled one has no say.
    for (auto& c : child->components())
      if (auto* li = dynamic_cast<LayoutIgnorer*>(c.get()); li && c->isActiveAndEnabled() && li->ignoreLayout()) ignore = true;
    if (!ignore) m_RectChildren.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  Put(m_TotalMin, axis, totalMin);
  Put(m_TotalPreferred, axis, totalPreferred);
  Put(m_TotalFlexible, axis, totalFlexible);
}

// Treats the alignment as a 3 x 3 table stored row by row and returns 0, 0.5 or 1. Value 5 gives 1
// across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? float(int(m_ChildAlignment) % 3) * 0.5f : float(int(m_ChildAlignment) / 3) * 0.5f;
}

// Returns the inset of the content from the left or top edge. For a width of 300, padding of 10 on
// each side and content of 200, the surplus is 80, so centring starts at 10 + 40 = 50. Content
// that is too large gives a negative surplus and spills over according to the alignment.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  float available = Get(rectTransform()->rect().size(), axis);
  float surplus = available - required;
  return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Leaves the child's size as it is by passing its current size delta back in.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, Get(child->sizeDelta(), axis));
}

// On the vertical axis `pos` is measured down from the parent's top edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  m_Spacing = s;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  m_ForceExpandWidth = width;
  m_ForceExpandHeight = height;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
  m_ControlWidth = width;
  m_ControlHeight = height;
  SetDirty();
}

// Gives the three sizes the row and column code works with. A child whose size is not controlled
// counts as rigid at its current size.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min,
                                                 float& preferred, float& flexible) const {
  if (!control) {
    min = Get(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    min = layout::GetMinSize(child, a);
    preferred = layout::GetPreferredSize(child, a);
    flexible = layout::GetFlexibleSize(child, a);
  }
  // Also applies to uncontrolled children: their cell grows even though they do not.
  if (expand) flexible = std::max(flexible, 1.0f);
}

// Sums up what the group reports for one axis: children add up along the layout direction, while
// across it the largest one decides.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = axis == 0 ? m_Padding.horizontal() : m_Padding.vertical();
  bool control = axis == 0 ? m_ControlWidth : m_ControlHeight;
  bool expand = axis == 0 ? m_ForceExpandWidth : m_ForceExpandHeight;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis runs across the layout direction: height for a row, width for a column.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : m_RectChildren) {
    float min, preferred, flexible;
    ChildSizes(child, axis, control, expand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + m_Spacing;
      totalPreferred += preferred + m_Spacing;
      totalFlexible += flexible;
    }
  }
  // Every child added a spacing, but n children have n - 1 gaps: three of 50 with spacing 10 need
  // 170. An empty group added none.
  if (!alongOtherAxis && !m_RectChildren.empty()) {
    totalMin -= m_Spacing;
    totalPreferred -= m_Spacing;
  }
  // Keeps preferred at or above min, which the interpolation in SetChildrenAlongAxis divides by.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children on one axis. Along the layout direction it uses the totals stored by
// CalcAlongAxis, so that must have run for the same axis.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = Get(rectTransform()->rect().size(), axis);
  bool control = axis == 0 ? m_ControlWidth : m_ControlHeight;
  bool expand = axis == 0 ? m_ForceExpandWidth : m_ForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  if (alongOtherAxis) {
    float inner = size - (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    for (RectTransform* child : m_RectChildren) {
      float min, preferred, flexible;
      ChildSizes(child, axis, control, expand, min, preferred, flexible);
      // A flexible child may fill the space inside the padding; others stop at their preferred
      // size. With 80 inside, a child of min 20 and preferred 50 gets 50, or 80 if flexible.
      float hi = flexible > 0 ? size : preferred;
      // std::clamp is undefined when its lower bound exceeds the upper one, so that case is
      // handled apart.
      float required = min > hi ? min : std::clamp(inner, min, hi);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its own size and is shifted within the space reserved for it.
        float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? m_Padding.left : m_Padding.top;
  float flexibleMultiplier = 0;
  float surplus = size - TotalPreferred(axis);
  // Spare room either moves the whole block by the alignment or is shared by flexible weight: 100
  // spare over weights 1 and 3 gives 25 and 75. Padding is subtracted in the first case because
  // GetStartOffset adds it again.
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      pos = GetStartOffset(axis, TotalPreferred(axis) - (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
    else if (TotalFlexible(axis) > 0)
      flexibleMultiplier = surplus / TotalFlexible(axis);
  }
  // Shows how far the group has got from min (0) to preferred (1). With totals 100 and 200 and a
  // size of 150 it is 0.5, so a child of min 20 and preferred 60 gets 40. Below the total min,
  // children stay at their min and overflow.
  float minMaxLerp = 0;
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  for (RectTransform* child : m_RectChildren) {
    float min, preferred, flexible;
    ChildSizes(child, axis, control, expand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so uncontrolled children do not disturb
    // their neighbours' cells.
    pos += childSize + m_Spacing;
  }
}

// The base call has to come first, as it collects the children being measured.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Same steps as the row, with the flag making height the axis that adds up.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
