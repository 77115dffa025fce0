// The lose screen's look: a card over the dimmed chat with a greyed heart, the price of
// continuing, the video button and the continue button.
#include "results/result_screens.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "results/lose_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;
using kit::Vec2;

}  // namespace

LoseViewController* BuildLoseView(RectTransform* canvas) {
  RectTransform* screen = kit::Screen(canvas, "LoseView");
  auto* view = screen->gameObject()->AddComponent<LoseViewController>();
  kit::Dim(screen);

  auto* card = kit::Card(screen, "Card", {900, 1060});
  // Above the middle, so a toast (at 30 % of the height) never covers the buttons.
  kit::Place(card, {0.5f, 0.5f}, {0, 120});
  kit::TextAt(card, "Title", "挑战失败", 64, style::kText, {0, 420}, {800, 120}, kit::Weight::Bold);
  kit::TextAt(card, "Subtitle", "别灰心，换个回答再试一次吧", style::kNameSize, style::kSecondaryText, {0, 330}, {800, 60});

  auto* halo = kit::ImageNode(card, "Halo", style::kCircle, style::kFailure.WithAlpha(0.14f));
  kit::Place(halo->rectTransform(), {0.5f, 0.5f}, {0, 110}, {280, 280});
  auto* heart = kit::ImageNode(card, "Heart", "charm_heart", Color::White());
  kit::Place(heart->rectTransform(), {0.5f, 0.5f}, {-40, 120}, {130, 130});
  heart->SetMaterial(engine::Material::Grey());
  kit::TextAt(card, "Price", "-20", 60, style::kFailure, {70, 80}, {160, 120}, kit::Weight::Bold);
  kit::TextAt(card, "Hint", "直接继续将扣除 20 魅力值", style::kNameSize, style::kSecondaryText, {0, -110}, {800, 60});

  engine::Button* ad = kit::PrimaryButton(card, "AdBtn", "看视频免扣除", {640, 140});
  kit::Place(ad->transform(), {0.5f, 0.5f}, {0, -250});
  auto* icon = kit::ImageNode(ad->transform(), "VideoIcon", "icon_video", Color::White());
  kit::Place(icon->rectTransform(), {0, 0.5f}, {48, 0}, {72, 72});
  icon->raycastTarget = false;
  kit::BindClick(ad, view, &LoseViewController::OnClickAdBtn);

  engine::Button* next = ResultLinkButton(card, "ContinueBtn", "继续（-20 魅力值）", {0, -380}, style::kSecondaryText);
  kit::BindClick(next, view, &LoseViewController::OnClickContinue);

  AddCharmCounter(screen);
  return view;
}

}  // namespace chatgame
