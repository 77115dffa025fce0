// The avatar viewer's look: a white card over the dimmed collection with the avatar large
// in a rounded frame, its name, and "保存到相册" beside "设为头像".
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/avatar_view_controller.h"
#include "hub/collection_viewers_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {
constexpr engine::Vec2 kCardSize{900, 1080};
// Side of the square picture, without the frame's border.
constexpr float kAvatarSize = 540;
constexpr engine::Vec2 kButtonSize{360, 136};
}  // namespace

// Builds the widgets and hands the controller those that Init fills in, the picture and the name.
// The child names matter too: the collection's demo bot finds "SetBtn" and "SaveBtn" by path under
// "Card", so renaming them here stops it.
AvatarViewController* BuildAvatarView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "AvatarView");
  auto* view = screen->gameObject()->AddComponent<AvatarViewController>();
  engine::Button* mask = nullptr;
  engine::Button* close = nullptr;
  auto* card = viewer_look::DimmedCard(screen, kCardSize, mask, close);
  // DimmedCard fills in mask and close, so binding comes after it. A tap on the dimmed area does
  // the same as the close button.
  kit::BindClick(mask, view, &AvatarViewController::OnClickBack);
  kit::BindClick(close, view, &AvatarViewController::OnClickBack);

  auto* frame = kit::ImageNode(card, "Frame", style::kRound48, style::kBackground);
  // The frame is 540 + 40 = 580 wide and high; the margin of 20 on each side below brings the
  // picture back to 540.
  kit::Place(frame->rectTransform(), {0.5f, 1}, {0, -120}, {kAvatarSize + 40, kAvatarSize + 40});
  frame->raycastTarget = false;
  auto* avatar = kit::ImageNode(frame->rectTransform(), "AvatarImage", "", engine::Color::White());
  kit::Fill(avatar->rectTransform(), 20);
  avatar->raycastTarget = false;
  view->avatarImage = avatar;

  auto* name = kit::TextAt(card, "NameText", "", style::kTitleSize, style::kText, {0, -230}, {760, 80},
                           kit::Weight::Bold);
  view->nameText = name;

  auto* save = viewer_look::SecondaryOnCard(card, "SaveBtn", "保存到相册", kButtonSize);
  // The two buttons sit at -196 and +196 (360 / 2 + 16) from the middle, which leaves a gap of 32
  // between them.
  kit::Place(save->transform(), {0.5f, 0}, {-(kButtonSize.x / 2 + 16), style::kSpace4 + 8});
  kit::BindClick(save, view, &AvatarViewController::OnClickSaveBtn);
  auto* set = kit::PrimaryButton(card, "SetBtn", "设为头像", kButtonSize);
  kit::Place(set->transform(), {0.5f, 0}, {kButtonSize.x / 2 + 16, style::kSpace4 + 8});
  kit::BindClick(set, view, &AvatarViewController::OnClickSetBtn);
  return view;
}

}  // namespace chatgame
