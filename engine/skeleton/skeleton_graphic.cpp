/*
 * Connects a skeleton player to the UI: Update advances its clock, while Draw and localBounds read
 * the resulting pose and apply the element's scale.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/time.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_Player.SetData(std::move(data)); }

void SkeletonGraphic::SetSkeleton(std::string_view resourcePath) { SetSkeletonData(SkeletonJson::LoadResource(resourcePath)); }

void SkeletonGraphic::SetScale(float s) { m_Scale = s > 0 ? s : 0; }

void SkeletonGraphic::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // A temporary skeleton is measured in its setup pose, so the size does not depend on the
  // animation now playing.
  Skeleton setup(m_Player.dataPtr());
  Rect b = setup.Bounds();
  if (b.width <= 0 || b.height <= 0) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(b.size() * m_Scale);
  // The pivot is the origin's fraction of the box: with x = -50 and width 200 it is 0.25, a
  // quarter in from the left.
  rt->SetPivot({-b.x / b.width, -b.y / b.height});
}

Rect SkeletonGraphic::localBounds() const {
  Rect b = m_Player.Bounds();
  return Rect(b.x * m_Scale, b.y * m_Scale, b.width * m_Scale, b.height * m_Scale);
}

void SkeletonGraphic::Update() {
  if (freeze) return;
  m_Player.Update(clock == SkeletonClock::Real ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonGraphic::Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply) {
  // The scale sits on the right, so it acts on skeleton units before the canvas transform.
  Affine2D m = toScreen * Affine2D::TRS({0, 0}, 0, {m_Scale, m_Scale});
  DrawSkeleton(context, m_Player.Posed(), m, color() * tint() * multiply,
               isGrey() ? render::TextureLook::Grey : render::TextureLook::Normal);
}

}  // namespace engine
