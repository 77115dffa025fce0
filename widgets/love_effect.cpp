/*
 * Builds the charm-change label and animates it. BuildTemplate stores the CanvasGroup that Play
 * later fades, and leaves the text empty for the caller to fill. Play starts the pop, drift and
 * fade together and destroys nothing, so the label stays in place, transparent, until its owner
 * removes it.
 */
#include "widgets/love_effect.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

engine::GameObject* LoveEffect::BuildTemplate(engine::Transform* parent) {
  // Hangs just below whatever it is attached to (a counter sits at the top of the screen).
  auto* root = kit::Node(parent, "LoveEffect");
  root->SetAnchors({0.5f, 0}, {0.5f, 0});
  // The pivot is on the label's top edge and the anchor on the parent's bottom edge, so the -12
  // below is the gap between them.
  root->SetPivot({0.5f, 1});
  root->SetAnchoredPosition({0, -12});
  root->SetSizeDelta({200, 80});
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  // One group covers the pill, heart and text, so they fade as one and none of them catches a tap.
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* pill = kit::ImageNode(root, "Bubble", style::kPill, style::kSecondary);
  kit::Fill(pill->rectTransform());
  pill->raycastTarget = false;
  pill_look::MakePill(pill, 80);
  auto* heart = kit::ImageNode(pill->rectTransform(), "Heart", "charm_heart");
  kit::Place(heart->rectTransform(), {0, 0.5f}, {12, 0}, {56, 56});
  heart->raycastTarget = false;
  auto* text = kit::Label(pill->rectTransform(), "Text", "", 46, style::kCharmText);
  text->rectTransform()->SetOffsetMin({72, 0});
  text->rectTransform()->SetOffsetMax({-16, 0});
  text->SetBold(true);
  text->SetBestFit(true);
  text->SetBestFitRange(28, 46);
  auto* effect = root->gameObject()->AddComponent<LoveEffect>();
  effect->group = group;
  return root->gameObject();
}

void LoveEffect::Play() {
  engine::Transform* t = transform();
  // The drift is counted from where the label stands now, so it ends 36 higher wherever the layout
  // put it.
  engine::Vec3 start = t->localPosition();
  t->SetLocalScale({0.4f, 0.4f, 1});
  engine::tweens::LocalScale(t, 1, kPopSeconds).SetEase(engine::Ease::OutBack);
  engine::tweens::LocalPosition(t, start + engine::Vec3(0, 36, 0), kDriftSeconds).SetEase(engine::Ease::OutQuad);
  if (engine::CanvasGroup* g = group.get()) {
    // Full alpha must be set here because the fade waits 1.3 s before it starts; it then reaches 0
    // at 1.7 s, just after the drift ends at 1.5 s.
    g->alpha = 1;
    engine::tweens::Float([g](float a) { g->alpha = a; }, 1, 0, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetEase(engine::Ease::Linear)
        .SetTarget(g);
  }
}

}  // namespace chatgame
