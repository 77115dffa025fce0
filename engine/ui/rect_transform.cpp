/*
 * Caches each rect's size and origin from its anchors, pivot and size delta, and passes changes
 * on. Most setters store values and then call Changed, which recalculates the rect, carries a new
 * size down to the children and may mark layout dirty. Changes of position alone only touch the
 * transform, because the cached rect is relative to the pivot. The parent link is refreshed when
 * the parent changes and is the base of all anchor maths; without a parent rect, a default Rect
 * stands in.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

namespace {
float Axis2(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Reads the size again on each step, so a hook may append components during the loop. Disabled
// components get the hook too.
void ForEachUI(GameObject* go, void (UIBehaviour::*hook)()) {
  auto& comps = go->components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (auto* ui = dynamic_cast<UIBehaviour*>(comps[i].get())) (ui->*hook)();
}
}  // namespace

Rect RectTransform::ParentRect() const { return m_ParentRect ? m_ParentRect->m_Rect : Rect(); }

// With parent width 800, anchors 0 to 1, size delta -40 and pivot 0.5, the width is 760 and the
// rect starts at -380.
void RectTransform::Recalculate() {
  Rect p = ParentRect();
  Vec2 size{p.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x, p.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
  Rect r(-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y);
  if (r == m_Rect) return;
  bool sized = r.size() != m_Rect.size();
  m_Rect = r;
  // A pivot change alone shifts the origin but not the size. Children's rects depend only on the
  // parent's size, so the recursion can stop here.
  if (!sized) return;
  if (gameObject()) {
    ForEachUI(gameObject(), &UIBehaviour::OnRectTransformDimensionsChange);
    for (auto& child : gameObject()->children())
      if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Recalculate();
  }
}

void RectTransform::Changed(Change what) {
  Recalculate();
  Touch();
  // Sizes written by a running layout pass must not queue that same layout again.
  if (what == Change::Layout && !LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  if (v == m_AnchorMin) return;
  m_AnchorMin = v;
  Changed(Change::Layout);
}

void RectTransform::SetAnchorMax(Vec2 v) {
  if (v == m_AnchorMax) return;
  m_AnchorMax = v;
  Changed(Change::Layout);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == m_AnchorMin && max == m_AnchorMax) return;
  m_AnchorMin = min;
  m_AnchorMax = max;
  Changed(Change::Layout);
}

void RectTransform::SetPivot(Vec2 v) {
  if (v == m_Pivot) return;
  m_Pivot = v;
  Changed(Change::PictureOnly);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (v == m_AnchoredPosition) return;
  m_AnchoredPosition = v;
  Touch();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == m_SizeDelta) return;
  m_SizeDelta = v;
  Changed(Change::Layout);
}

// Moves the min corner while the max corner stays put. With size delta 100, pivot 0.5 and position
// 0, setting -30 gives offset 20, size delta 80 and position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  m_SizeDelta -= offset;
  m_AnchoredPosition += Vec2::Scale(offset, Vec2(1, 1) - m_Pivot);
  Changed(Change::Layout);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  m_SizeDelta += offset;
  m_AnchoredPosition += Vec2::Scale(offset, m_Pivot);
  Changed(Change::Layout);
}

void RectTransform::Stretch() {
  m_AnchorMin = {0, 0};
  m_AnchorMax = {1, 1};
  m_SizeDelta = {0, 0};
  m_AnchoredPosition = Vec2::Scale(Vec2(0, 0), m_Pivot);
  Changed(Change::Layout);
}

// Solves the size formula for the size delta: size 300 in an 800-wide parent with anchors 0 to 1
// needs -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = int(axis);
  Vec2 sd = m_SizeDelta;
  float parentSize = a == 0 ? ParentRect().width : ParentRect().height;
  SetAxis(sd, a, size - parentSize * (Axis2(m_AnchorMax, a) - Axis2(m_AnchorMin, a)));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vec2 amin = m_AnchorMin, amax = m_AnchorMax, sd = m_SizeDelta, ap = m_AnchoredPosition;
  SetAxis(amin, axis, anchor);
  SetAxis(amax, axis, anchor);
  SetAxis(sd, axis, size);
  float p = Axis2(m_Pivot, axis);
  // The anchored position refers to the pivot, so the pivot's share of the size is added to the
  // inset. For the right edge, inset 10, size 100 and pivot 0.5 give -60, which puts the right
  // side at -10.
  SetAxis(ap, axis, end ? -inset - size * (1 - p) : inset + size * p);
  bool changed = !(amin == m_AnchorMin && amax == m_AnchorMax && sd == m_SizeDelta);
  m_AnchorMin = amin;
  m_AnchorMax = amax;
  m_SizeDelta = sd;
  m_AnchoredPosition = ap;
  // A pure move leaves the size alone and needs no layout.
  if (changed) Changed(Change::Layout);
  else Touch();
}

Vec3 RectTransform::localPosition() const {
  Rect p = ParentRect();
  Vec2 anchorRef{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                 m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
  Vec2 pos = p.min() + Vec2::Scale(p.size(), anchorRef) + m_AnchoredPosition;
  return {pos.x, pos.y, m_Z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
  Vec3 current = localPosition();
  m_Z = position.z;
  Vec2 delta = position.xy() - current.xy();
  if (delta == Vec2(0, 0)) return;
  // Local and anchored position differ only by an offset that the move does not affect, so the
  // same delta applies to both.
  SetAnchoredPosition(m_AnchoredPosition + delta);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Affine2D m = localToWorldMatrix();
  Rect r = m_Rect;
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::worldBounds() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void RectTransform::OnParentChanged() {
  Transform* p = parent();
  // Must be set before Recalculate, which reads the parent size through it. A parent that is not a
  // RectTransform gives null.
  m_ParentRect = p ? dynamic_cast<RectTransform*>(p) : nullptr;
  Recalculate();
  if (!gameObject()) return;
  gameObject()->VisitHierarchy(true, [](const GameObject& go) {
    ForEachUI(const_cast<GameObject*>(&go), &UIBehaviour::OnTransformParentChanged);
    return true;
  });
  if (m_ParentRect) LayoutRebuilder::MarkLayoutForRebuild(m_ParentRect);
}

void RectTransform::OnChildrenChanged() {
  if (!gameObject()) return;
  ForEachUI(gameObject(), &UIBehaviour::OnTransformChildrenChanged);
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable() {
  // The parent's group has to make room for this object, while the second call covers controllers
  // on the object itself. If both lead to the same root, it is queued once.
  if (m_ParentRect) LayoutRebuilder::MarkLayoutForRebuild(m_ParentRect);
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() {
  if (m_ParentRect) LayoutRebuilder::MarkLayoutForRebuild(m_ParentRect);
}

}  // namespace engine
