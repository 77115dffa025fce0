/*
 * Builds the two overlays the red-dot game drives: a pill with the count and a guide layer with a
 * line of text and a hand pinned to a world point. Both go to the back of the screen's children,
 * the guide last, so it ends up behind the counter. Reddot then updates the count and switches the
 * guide layer on and off.
 */
#include "minigames/red_dot/red_dot_screen_layout.h"

#include "minigames/floating_pill.h"
#include "widgets/chat_look.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/red_dot/red_dot_guide_hand.h"
#include "minigames/red_dot/red_dot_presets.h"
#include "minigames/shoot_needle_view_controller.h"
#include "minigames/world_anchor.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

// Under the title bar and the lead-in banner.
constexpr float kCounterTop = style::kSafeMargin + 160 + style::kSpace2 + 88 + style::kSpace3;

// A red dot with its shine, as the characters wear it, and the number still to pop.
ShootNeedleViewController* counter(engine::RectTransform* screen) {
  auto* rect = FloatingPill(screen, "DotCounter", {260, 104});
  // The 52 is half the pill's height of 104, so with a centred pivot the top edge sits at
  // kCounterTop.
  kit::Place(rect, {0.5f, 1}, {0, -(kCounterTop + 52)});
  auto* dot = kit::ImageNode(rect, "Dot", style::kCircle, engine::Color::Hex(0xFF5A6E));
  kit::Place(dot->rectTransform(), {0, 0.5f}, {58, 0}, {60, 60});
  // Reddot::Update ignores a press the UI has taken, so decoration must not catch taps meant for a
  // character behind it.
  dot->raycastTarget = false;
  auto* shine = kit::ImageNode(dot->rectTransform(), "Shine", style::kCircle, engine::Color(1, 1, 1, 0.7f));
  kit::Place(shine->rectTransform(), {0.5f, 0.5f}, {-10, 10}, {16, 16});
  shine->raycastTarget = false;
  auto* number = kit::Node(rect, "DotsLeft");
  kit::Place(number, {0.5f, 0.5f}, {44, 2}, {140, 90});
  // Shown until Reddot::Start sends its own count; it equals Reddot::kDots but is not tied to it,
  // so change both together.
  auto* text = kit::AddText(number, std::to_string(30), 60, style::kText);
  text->SetBold(true);
  text->raycastTarget = false;
  auto* view = screen->gameObject()->AddComponent<ShootNeedleViewController>();
  view->needleLeftAmountText = text;
  rect->SetAsFirstSibling();  // under the bars and panels: the result panel opens over it
  return view;
}

engine::GameObject* guide(engine::RectTransform* screen, engine::Camera* camera, Vec2 guideDot) {
  auto* layer = kit::Node(screen, "Guide");
  kit::Fill(layer);
  auto* line = FloatingPill(layer, "Line", {820, 104}, engine::Color(1, 1, 1, 0.95f));
  kit::Place(line, {0.5f, 0}, {0, 150});
  auto* text = ChatText(kit::Node(line, "Text"), kRedDotGuideText, 40, style::kText);
  kit::Fill(text->rectTransform(), 18);
  text->SetBold(true);
  text->SetBestFit(true);
  text->SetBestFitRange(30, 40);
  text->raycastTarget = false;

  // The hand hangs from the fingertip, just under the dot.
  auto* anchor = kit::Node(layer, "HandAnchor");
  anchor->SetSizeDelta({0, 0});
  auto* at = anchor->gameObject()->AddComponent<WorldAnchor>();
  at->camera = camera;
  // World units, added before the anchor turns the point into a screen place: a dot at (-2, 1)
  // puts the fingertip at (-1.94, 0.58).
  at->worldPoint = guideDot + Vec2{0.06f, -0.42f};
  if (auto sprite = MiniGameSprites::Get(kRedDotSheet, "reddot_hand")) {
    auto* hand = kit::ImageNode(anchor, "Hand", "");
    hand->SetSprite(sprite);
    hand->raycastTarget = false;
    auto* rect = hand->rectTransform();
    rect->SetSizeDelta({sprite->rect().width, sprite->rect().height});
    // The pivot is 30% across the top edge of the picture, so that point, not the middle of the
    // hand, lands on the anchor.
    rect->SetPivot({0.3f, 1});  // the fingertip
    // RedDotGuideHand::Start takes this as its rest position, so at the default lift the hand
    // moves between 0 and 26 pixels below the anchor.
    rect->SetAnchoredPosition({0, 0});
    hand->gameObject()->AddComponent<RedDotGuideHand>();
  } else {
    engine::log::Error("Red-dot game: {} has no \"reddot_hand\"; the guide shows its line only", kRedDotSheet);
  }
  // Reddot::ShowGuide turns the layer on, and the first pop turns it off again.
  layer->gameObject()->SetActive(false);
  return layer->gameObject();
}

}  // namespace

RedDotScreen BuildRedDotScreenLayout(engine::RectTransform* screen, engine::Camera* camera, Vec2 guideDot) {
  RedDotScreen out;
  out.counter = counter(screen);
  out.guideCanvas = guide(screen, camera, guideDot);
  out.guideCanvas->transform()->SetAsFirstSibling();
  return out;
}

}  // namespace chatgame
