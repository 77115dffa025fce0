// Base of the layout groups: padding, child alignment, the children it lays out (active,
// not ignoring layout) and its own reported sizes.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

// Space kept free inside the group's edges. Both sides reduce the room for children, while left
// and top also set where they start.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Derived groups measure in the Calculate passes, store the result through SetLayoutInputForAxis
// and place children in the SetLayout passes. The size getters just return the stored totals, so
// they are only as fresh as the last calculation.
class LayoutGroup : public UIBehaviour, public LayoutSource, public LayoutController {
 public:
  const Padding& padding() const { return m_Padding; }
  void SetPadding(Padding p);
  Alignment childAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(Alignment a);

  // Overrides should call this first, since it is what fills m_RectChildren.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return m_TotalMin.x; }
  float preferredWidth() const override { return m_TotalPreferred.x; }
  float flexibleWidth() const override { return m_TotalFlexible.x; }
  float minHeight() const override { return m_TotalMin.y; }
  float preferredHeight() const override { return m_TotalPreferred.y; }
  float flexibleHeight() const override { return m_TotalFlexible.y; }
  bool isLayoutGroup() const override { return true; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  // Marks the group so that the next rebuild collects the children again.
  void OnTransformChildrenChanged() override { SetDirty(); }

  // Holds the children found by the last horizontal calculation; later changes to the hierarchy do
  // not show until it runs again.
  const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }

 protected:
  void SetDirty();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Takes the content size without padding and adds the padding itself, so callers must not
  // include it.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // This overload keeps the child's size; the one below sets it as well.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  float TotalMin(int axis) const { return axis == 0 ? m_TotalMin.x : m_TotalMin.y; }
  float TotalPreferred(int axis) const { return axis == 0 ? m_TotalPreferred.x : m_TotalPreferred.y; }
  float TotalFlexible(int axis) const { return axis == 0 ? m_TotalFlexible.x : m_TotalFlexible.y; }

  // Plain pointers that do not own the children, in sibling order.
  std::vector<RectTransform*> m_RectChildren;
  Padding m_Padding;
  Alignment m_ChildAlignment = Alignment::UpperLeft;
  // In each, x holds the width and y the height, so one axis can be updated without touching the
  // other.
  Vec2 m_TotalMin, m_TotalPreferred, m_TotalFlexible;
};

// Lays its children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return m_Spacing; }
  void SetSpacing(float s);
  bool childForceExpandWidth() const { return m_ForceExpandWidth; }
  bool childForceExpandHeight() const { return m_ForceExpandHeight; }
  bool childControlWidth() const { return m_ControlWidth; }
  bool childControlHeight() const { return m_ControlHeight; }
  void SetChildForceExpand(bool width, bool height);
  // Switching control off for an axis makes children keep their own size there, and the group only
  // positions them.
  void SetChildControlSize(bool width, bool height);

 protected:
  // `isVertical` is the layout direction and `axis` the one being processed; both methods compare
  // the two to choose between adding up and taking the largest.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void ChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& preferred,
                  float& flexible) const;
  float m_Spacing = 0;
  // Expanding gives each child a flexible weight of at least 1, so by default spare room is shared
  // out and alignment matters little.
  bool m_ForceExpandWidth = true, m_ForceExpandHeight = true;
  bool m_ControlWidth = true, m_ControlHeight = true;
};

// Passes false for `isVertical`: widths add up and the tallest child sets the height.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Passes true for `isVertical`: heights add up and the widest child sets the width.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
