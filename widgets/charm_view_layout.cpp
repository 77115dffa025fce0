// The charm counter's look: a white pill, the heart on its left, the number beside it.
#include "widgets/charm_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

CharmView* BuildCharmView(engine::Transform* parent, const char* name) {
  auto* root = kit::Node(parent, name);
  root->SetSizeDelta({280, 96});
  auto* shadow = kit::ImageNode(root, "Shadow", style::kShadow, style::kPillShadow);
  kit::Fill(shadow->rectTransform(), -10);
  shadow->rectTransform()->SetAnchoredPosition({0, -6});
  // The images of the counter take no raycasts, so they don't catch touches meant for something
  // else.
  shadow->raycastTarget = false;
  auto* bg = kit::ImageNode(root, "Bg", style::kPill, style::kCharmPill);
  kit::Fill(bg->rectTransform());
  bg->raycastTarget = false;
  // The same 96 as the root's height, which the pill fills; change the two together.
  pill_look::MakePill(bg, 96);
  auto* heart = kit::ImageNode(bg->rectTransform(), "Heart", "charm_heart");
  kit::Place(heart->rectTransform(), {0, 0.5f}, {14, 0}, {72, 72});
  heart->raycastTarget = false;
  // The "0" stands until CharmView's Start writes the stored balance.
  auto* number = kit::Label(bg->rectTransform(), "Number", "0", 44, style::kCharmText);
  // Leaves room for the heart, which is placed 14 in and is 72 wide: 14 + 72 = 86, so 10 remain
  // between them.
  number->rectTransform()->SetOffsetMin({96, 0});
  number->rectTransform()->SetOffsetMax({-24, 0});
  number->SetBold(true);
  number->SetBestFit(true);
  number->SetBestFitRange(28, 44);

  auto* view = root->gameObject()->AddComponent<CharmView>();
  // CharmView needs both links: without numberText it shows nothing, and without bg its PlayEffect
  // only warns.
  view->bg = bg;
  view->numberText = number;
  return view;
}

}  // namespace chatgame
