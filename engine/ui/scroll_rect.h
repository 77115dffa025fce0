// A scroll view: drags move `content` inside `viewport` (horizontally and/or vertically),
// with inertia and clamped, elastic or free movement. Normalised positions run 0..1:
// horizontal 0 = left edge shown, vertical 1 = top shown, 0 = bottom. Put a RectMask2D on
// the viewport to clip the content. Callers can listen to drag begin/end (a paged map
// snaps to pages on end).
//
//   scroll->SetContent(content);  scroll->SetViewport(viewport);  scroll->horizontal = false;
//   scroll->onEndDrag.Subscribe([this](const PointerEventData& e) { OnScrollViewEndDrag(e); });
//   scroll->SetVerticalNormalizedPosition(0);   // to the bottom
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return m_Content.get(); }
  void SetContent(RectTransform* content);
  // The visible window (default: this object's rect).
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;       // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1;

  Event<Vec2> onValueChanged;
  Event<const PointerEventData&> onBeginDrag;
  Event<const PointerEventData&> onDrag;
  Event<const PointerEventData&> onEndDrag;

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v);

  Vec2 velocity() const { return m_Velocity; }
  void SetVelocity(Vec2 v) { m_Velocity = v; }
  void StopMovement() { m_Velocity = {}; }
  bool isDragging() const { return m_Dragging; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // After each layout pass: follow a content that grew or shrank.
  void OnLayoutDone();

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedOnAxis(float value, int axis);
  float NormalizedOnAxis(int axis);
  bool LocalCursor(Vec2 screen, Vec2& local) const;
  void EnsureLayout();
  void ReportChanges();

  Ref<RectTransform> m_Content;
  Ref<RectTransform> m_Viewport;
  Bounds m_ViewBounds, m_ContentBounds, m_PrevViewBounds, m_PrevContentBounds;
  Vec2 m_PrevPosition;
  Vec2 m_PointerStartLocalCursor, m_ContentStartPosition;
  Vec2 m_Velocity;
  bool m_Dragging = false;
  bool m_Scrolling = false;
};

}  // namespace engine
