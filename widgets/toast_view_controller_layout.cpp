// The toast's look: a dark translucent pill in the lower third that hugs its white text
// and wraps long lines at a readable width.
#include "widgets/toast_view_controller.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <algorithm>

namespace chatgame {

namespace {

constexpr float kMaxWidth = 920;
constexpr float kPaddingX = 56, kPaddingY = 30;
constexpr int kTextSize = 42;
constexpr int kSortingOrder = 500;  // over every screen and the alert, under the scene fade

// Grows with the text up to kMaxWidth, then the text wraps.
class ToastFitter : public engine::ContentSizeFitter {
 protected:
  float AdjustFittedSize(engine::Axis axis, FitMode, float size) override {
    return axis == engine::Axis::Horizontal ? std::min(size, kMaxWidth) : size;
  }
};

// The pill sprite with its ends scaled to a one-line toast's half height; taller toasts
// keep the same generous corners.
std::shared_ptr<engine::Sprite> pillSprite(float oneLine) {
  auto pill = ResourceManager::Instance()->GetSprite(style::kPill);
  if (!pill || pill->border().empty() || oneLine <= 0) return pill;
  float ppu = 100.0f * pill->border().top / (oneLine * 0.5f);
  return engine::Sprite::Create(pill->texture(), pill->rect(), pill->pivot(), ppu, pill->border(), pill->name());
}

}  // namespace

ToastViewController* ToastViewController::Build(engine::RectTransform* canvas) {
  engine::RectTransform* screen = kit::Screen(canvas, "ToastView");
  auto* layer = screen->gameObject()->AddComponent<engine::Canvas>();
  layer->SetOverrideSorting(true);
  layer->SetSortingOrder(kSortingOrder);
  auto* group = screen->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;

  engine::RectTransform* pill = kit::Node(screen, "Pill");
  pill->SetAnchors({0.5f, ToastViewController::kDefaultAnchorY}, {0.5f, ToastViewController::kDefaultAnchorY});
  pill->SetPivot({0.5f, 0.5f});
  pill->SetAnchoredPosition({0, 0});
  auto* face = pill->gameObject()->AddComponent<engine::Image>();
  face->SetType(engine::ImageType::Sliced);
  face->SetColor(style::kToast);
  auto* row = pill->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetPadding({kPaddingX, kPaddingX, kPaddingY, kPaddingY});
  row->SetChildControlSize(true, true);
  row->SetChildForceExpand(true, true);
  auto* fitter = pill->gameObject()->AddComponent<ToastFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

  engine::Text* label = kit::Label(pill, "Text", "", kTextSize, style::kOnPrimaryText);
  label->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
  label->SetText("字");  // measures one line
  face->SetSprite(pillSprite(label->preferredHeight() + 2 * kPaddingY));
  label->SetText("");

  auto* toast = screen->gameObject()->AddComponent<ToastViewController>();
  toast->text = label;
  toast->m_CanvasGroup = group;
  return toast;
}

}  // namespace chatgame
