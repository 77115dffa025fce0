// Scroll view movement: drag, inertia, elastic spring-back and normalised positions, all in
// the viewport's local space.
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Turns an overshoot into a damped one that approaches the view size but never reaches it. An
// overshoot of 100 in a view of 500 gives about 49.5, with the sign kept.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The step would pass the target, so it lands exactly on it and the velocity becomes zero. The
  // division needs dt above zero, which LateUpdate checks.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}
}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  m_Content = content;
  UpdateBounds();
  // Records the new content's state as already reported, so the swap by itself does not fire
  // onValueChanged. The position is read after UpdateBounds because clamping may have moved the
  // content.
  m_PrevContentBounds = m_ContentBounds;
  m_PrevViewBounds = m_ViewBounds;
  if (content) m_PrevPosition = content->anchoredPosition();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = m_Viewport.get()) return v;
  return rectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  m_Viewport = viewport;
  UpdateBounds();
}

void ScrollRect::Awake() { ui::detail::EnsureSystems(); }
void ScrollRect::OnEnable() { ui::detail::RegisterScrollRect(this); }

void ScrollRect::OnDisable() {
  ui::detail::UnregisterScrollRect(this);
  // A drag cut short here ends without onEndDrag, since OnEndDrag returns once this flag is false.
  m_Dragging = false;
  m_Velocity = {};
}

// Bounds are only meaningful once pending sizes are applied. During a rebuild this does nothing,
// so layout is not entered again from within itself.
void ScrollRect::EnsureLayout() {
  if (LayoutRebuilder::hasDirty() && !LayoutRebuilder::isRebuilding()) ui::detail::RunLayoutPass();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = m_Content.get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  auto corners = c->GetWorldCorners();
  // Going through world space includes the content's own scale and rotation in the box.
  Affine2D toView = v->worldToLocalMatrix();
  Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
  for (auto& p : corners) {
    Vec2 q = toView.Apply(p);
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  return b;
}

// Refreshes both cached boxes, which the offset and normalised position code rely on. In Clamped
// mode it can also move the content, so positions read before the call may be stale.
void ScrollRect::UpdateBounds() {
  RectTransform* v = viewport();
  if (!v) return;
  Rect vr = v->rect();
  m_ViewBounds = {vr.min(), vr.max()};
  m_ContentBounds = ContentBounds();
  RectTransform* c = m_Content.get();
  if (!c) return;
  // A content smaller than the view counts as view-sized, kept on its pivot's side.
  auto adjust = [&](Bounds& b) {
    Vec2 size = b.size(), center = b.center();
    Vec2 excess = m_ViewBounds.size() - size;
    Vec2 pivot = c->pivot();
    if (excess.x > 0) {
      center.x -= excess.x * (pivot.x - 0.5f);
      size.x = m_ViewBounds.size().x;
    }
    // For a 500-high view and 300-high content with pivot y 1, the excess is 200: the centre drops
    // by 100 and the height becomes 500. The top edge stays where it was and the padding goes
    // below.
    if (excess.y > 0) {
      center.y -= excess.y * (pivot.y - 0.5f);
      size.y = m_ViewBounds.size().y;
    }
    b = {center - size * 0.5f, center + size * 0.5f};
  };
  adjust(m_ContentBounds);
  if (movementType == MovementType::Clamped) {
    // A content that shrank must not leave a gap at the end.
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
      float vmin = Get(m_ViewBounds.min, axis), vmax = Get(m_ViewBounds.max, axis);
      float cmin = Get(m_ContentBounds.min, axis), cmax = Get(m_ContentBounds.max, axis);
      // With a view of 0..500 and content at -700..450, the candidates are 700 and 50. The smaller
      // one closes the gap at the top without opening one at the bottom.
      if (vmax > cmax) Put(delta, axis, std::min(vmin - cmin, vmax - cmax));
      else if (vmin < cmin) Put(delta, axis, std::max(vmin - cmin, vmax - cmax));
    }
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Skips moves shorter than about 0.001, so rounding noise does not keep shifting the content.
    if (delta.x * delta.x + delta.y * delta.y > 1e-6f) {
      c->SetAnchoredPosition(c->anchoredPosition() + delta);
      m_ContentBounds = ContentBounds();
      adjust(m_ContentBounds);
    }
  }
}

// Returns the correction that closes any gap between content and view after the content moves by
// `delta`. For a view of 0..500 and content at -700..500, a delta of -30 leaves the top at 470 and
// returns 30. It reads the cached bounds, so callers refresh them first.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = m_ContentBounds.min + delta, max = m_ContentBounds.max + delta;
  if (horizontal) {
    float maxOffset = m_ViewBounds.max.x - max.x, minOffset = m_ViewBounds.min.x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = m_ViewBounds.max.y - max.y, minOffset = m_ViewBounds.min.y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = m_Content.get();
  if (!c) return;
  // A disabled axis keeps its current value, whatever the caller computed for it.
  if (!horizontal) position.x = c->anchoredPosition().x;
  if (!vertical) position.y = c->anchoredPosition().y;
  if (!(position == c->anchoredPosition())) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& local) const {
  RectTransform* v = viewport();
  if (!v) return false;
  local = v->worldToLocalMatrix().Apply(screen);
  return true;
}

// A press stops coasting content at once, before it is known whether a drag will follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !m_Content) return;
  UpdateBounds();
  LocalCursor(e.position, m_PointerStartLocalCursor);
  m_ContentStartPosition = m_Content->anchoredPosition();
  m_Dragging = true;
  onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!m_Dragging || !isActiveAndEnabled() || !m_Content) return;
  Vec2 local;
  if (!LocalCursor(e.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag rather than added up per event, so corrections at the
  // edges do not build up into drift.
  Vec2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
  Vec2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The full offset has already pulled the content back to the edge; this gives part of it back.
    // A pull 100 past the edge of a 500 view thus shows about 49.5.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
  onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (!m_Dragging) return;
  m_Dragging = false;
  onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !m_Content) return;
  EnsureLayout();
  UpdateBounds();
  Vec2 delta = e.scrollDelta;
  delta.y *= -1;  // wheel away from the user shows what is above
  if (vertical && !horizontal) {
    // On a one-axis view the stronger wheel direction drives that axis, so sideways scrolling also
    // moves a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = m_Content->anchoredPosition() + delta * (scrollSensitivity * 60);
  // Only Clamped is corrected here. In Elastic mode the wheel may overshoot, and LateUpdate
  // springs the content back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
  SetContentAnchoredPosition(position);
  m_Scrolling = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = m_Content.get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  // Velocity and spring steps divide by dt, so a frame of zero length moves nothing.
  if (dt > 0) {
    if (!m_Dragging && (!(offset == Vec2()) || !(m_Velocity == Vec2()))) {
      Vec2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
          float speed = Get(m_Velocity, axis);
          // A wheel overshoot returns with three times the smoothing time, which makes the spring
          // gentler than after a drag.
          float smooth = m_Scrolling ? elasticity * 3 : elasticity;
          float p = Get(position, axis);
          Put(position, axis, SmoothDamp(p, p + Get(offset, axis), speed, smooth, dt));
          if (std::fabs(speed) < 1) speed = 0;
          Put(m_Velocity, axis, speed);
        } else if (inertia) {
          // The rate is the share of velocity left after one second. Raising it to dt makes the
          // slowdown independent of frame rate: at 0.25, two half-second frames each keep half.
          float v = Get(m_Velocity, axis) * std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1) v = 0;
          Put(m_Velocity, axis, v);
          Put(position, axis, Get(position, axis) + v * dt);
        } else {
          Put(m_Velocity, axis, 0);
        }
      }
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (m_Dragging && inertia) {
      // m_PrevPosition still holds last frame's position, because ReportChanges updates it only
      // afterwards. Blending by dt * 10, about 16% at 0.016 s, smooths jerky pointer input before
      // release.
      Vec2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / dt;
      m_Velocity = Vec2::Lerp(m_Velocity, newVelocity, std::min(1.0f, dt * 10));
    }
  }
  ReportChanges();
  m_Scrolling = false;
}

void ScrollRect::OnLayoutDone() {
  if (!m_Content || !isActiveAndEnabled()) return;
  UpdateBounds();
}

void ScrollRect::ReportChanges() {
  RectTransform* c = m_Content.get();
  if (!c) return;
  if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) || !(c->anchoredPosition() == m_PrevPosition)) {
    // Stored before the event fires, so a move made by a handler counts as a new change in the
    // next update.
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_PrevPosition = c->anchoredPosition();
    onValueChanged.Invoke(normalizedPosition());
  }
}

float ScrollRect::NormalizedOnAxis(int axis) {
  EnsureLayout();
  UpdateBounds();
  float csize = Get(m_ContentBounds.size(), axis), vsize = Get(m_ViewBounds.size(), axis);
  float cmin = Get(m_ContentBounds.min, axis), vmin = Get(m_ViewBounds.min, axis);
  // Nothing is hidden, so there is no range to divide by and the result is just one end or the
  // other.
  if (csize <= vsize || std::fabs(csize - vsize) < 1e-3f) return vmin > cmin + 1e-3f ? 1.0f : 0.0f;
  // The share of hidden length lying before the view's min edge. A view of 0..500 and content at
  // -350..850 give 350 / 700 = 0.5; vertically, 1 is the top.
  return (vmin - cmin) / (csize - vsize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = m_Content.get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  float hidden = Get(m_ContentBounds.size(), axis) - Get(m_ViewBounds.size(), axis);
  // The inverse of NormalizedOnAxis: with view min 0 and 700 hidden, 0.5 puts the content's min
  // edge at -350. Values outside 0..1 are not limited at this point.
  float contentMin = Get(m_ViewBounds.min, axis) - value * hidden;
  float target = Get(c->anchoredPosition(), axis) + contentMin - Get(m_ContentBounds.min, axis);
  Vec2 p = c->anchoredPosition();
  if (std::fabs(Get(p, axis) - target) > 0.01f) {
    Put(p, axis, target);
    c->SetAnchoredPosition(p);
    // Leftover inertia would otherwise carry the content away from the position just set.
    Put(m_Velocity, axis, 0);
    UpdateBounds();
  }
}

Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

}  // namespace engine
