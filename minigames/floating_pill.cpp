/*
 * Builds a pill from two images stretched over one node, the shadow first and the face after it,
 * and returns the node for the caller to place.
 */
#include "minigames/floating_pill.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

engine::RectTransform* FloatingPill(engine::Transform* parent, const char* name, engine::Vec2 size, engine::Color face) {
  auto* rect = kit::Node(parent, name);
  rect->SetSizeDelta(size);
  auto* shadow = kit::ImageNode(rect, "Shadow", style::kShadow, style::kPillShadow);
  // The negative inset lets the shadow reach 10 past each side.
  kit::Fill(shadow->rectTransform(), -10);
  shadow->rectTransform()->SetAnchoredPosition({0, -6});
  shadow->raycastTarget = false;
  auto* image = kit::ImageNode(rect, "Face", "", face);
  pill_look::MakePill(image, size.y);
  kit::Fill(image->rectTransform());
  image->raycastTarget = false;
  return rect;
}

}  // namespace chatgame
