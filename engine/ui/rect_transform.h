// The UI's transform: a rect placed in its parent's rect by anchors and offsets.
// rect size = parent size × (anchorMax − anchorMin) + sizeDelta; the pivot sits at
// parent rect min + parent size × lerp(anchorMin, anchorMax, pivot) + anchoredPosition.
// Scale and z rotation only move the drawn picture (never the layout), and
// localPosition reads and writes map onto anchoredPosition, so generic position tweens work.
//
//   auto* rt = ui::CreateUIObject("Title", parent);
//   rt->SetAnchors({0, 1}, {1, 1});  rt->SetPivot({0.5f, 1});
//   rt->SetSizeDelta({0, 160});      rt->SetAnchoredPosition({0, 0});   // a top bar
#pragma once

#include "engine/core/transform.h"
#include "engine/ui/ui_behaviour.h"

#include <array>

namespace engine {

class Graphic;
class Canvas;
class CanvasGroup;
class RectMask2D;

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
 public:
  Vec2 anchorMin() const { return m_AnchorMin; }
  Vec2 anchorMax() const { return m_AnchorMax; }
  Vec2 pivot() const { return m_Pivot; }
  Vec2 anchoredPosition() const { return m_AnchoredPosition; }
  Vec2 sizeDelta() const { return m_SizeDelta; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // Offsets of the rect's corners from its anchors.
  Vec2 offsetMin() const { return m_AnchoredPosition - Vec2::Scale(m_SizeDelta, m_Pivot); }
  Vec2 offsetMax() const { return m_AnchoredPosition + Vec2::Scale(m_SizeDelta, Vec2(1, 1) - m_Pivot); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Anchors to the parent's corners with no offsets: the rect fills its parent.
  void Stretch();

  // The rect in local space (the pivot is the origin).
  Rect rect() const { return m_Rect; }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, `inset` away from it, `size` long (layout groups use it).
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // World corners: bottom-left, top-left, top-right, bottom-right. For objects under a
  // canvas, world space is screen pixels with the origin bottom-left.
  std::array<Vec2, 4> GetWorldCorners() const;
  Rect worldBounds() const;

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 position) override;

  // ---- kept up to date by the UI components on this object ----
  Graphic* graphic() const { return m_Graphic; }
  CanvasGroup* canvasGroup() const { return m_CanvasGroup; }
  RectMask2D* mask() const { return m_Mask; }
  Canvas* canvas() const { return m_Canvas; }
  void RegisterGraphic(Graphic* g) { m_Graphic = g; }
  void RegisterCanvasGroup(CanvasGroup* g) { m_CanvasGroup = g; }
  void RegisterMask(RectMask2D* m) { m_Mask = m; }
  void RegisterCanvas(Canvas* c) { m_Canvas = c; }

  RectTransform* parentRect() const { return m_ParentRect; }

 protected:
  void OnParentChanged() override;
  void OnChildrenChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Recalculate();
  enum class Change { Layout, PictureOnly };  // PictureOnly: pivot, scale, rotation
  void Changed(Change what);
  Rect ParentRect() const;

  Vec2 m_AnchorMin{0.5f, 0.5f};
  Vec2 m_AnchorMax{0.5f, 0.5f};
  Vec2 m_Pivot{0.5f, 0.5f};
  Vec2 m_AnchoredPosition;
  Vec2 m_SizeDelta{100, 100};
  float m_Z = 0;
  Rect m_Rect{-50, -50, 100, 100};
  RectTransform* m_ParentRect = nullptr;
  Graphic* m_Graphic = nullptr;
  CanvasGroup* m_CanvasGroup = nullptr;
  RectMask2D* m_Mask = nullptr;
  Canvas* m_Canvas = nullptr;
};

}  // namespace engine
