// The group-photo viewer's look: a white card over the dimmed collection with the photo
// large and rounded, its name under it, and "好的" to close.
#include "widgets/picture_corners.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/collection_viewers_look.h"
#include "hub/photo_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {
constexpr engine::Vec2 kCardSize{980, 1100};
constexpr engine::Vec2 kPhotoSize{870, 580};
constexpr engine::Vec2 kButtonSize{400, 136};
}  // namespace

// Builds the whole viewer and returns its controller, with the photo and the name left empty.
PhotoViewController* BuildPhotoView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "PhotoView");
  auto* view = screen->gameObject()->AddComponent<PhotoViewController>();
  engine::Button* mask = nullptr;
  engine::Button* close = nullptr;
  // DimmedCard fills mask and close through its last two arguments, so it has to run before their
  // clicks are bound.
  auto* card = viewer_look::DimmedCard(screen, kCardSize, mask, close);
  kit::BindClick(mask, view, &PhotoViewController::OnClickBack);
  kit::BindClick(close, view, &PhotoViewController::OnClickBack);

  kit::TextAt(card, "Caption", "合影", style::kCaptionSize, style::kSecondaryText, {0, 474}, {600, 56}, kit::Weight::Bold);
  auto* photo = kit::ImageNode(card, "PhotoImage", "", engine::Color::White());
  // Measured from the card's centre, the photo spans y from -156 to 424 (134 plus or minus half of
  // 580), which keeps it between the caption at 474 and the name at -232.
  kit::Place(photo->rectTransform(), {0.5f, 0.5f}, {0, 134}, kPhotoSize);
  photo->raycastTarget = false;
  // The rounding is an overlay stretched over the photo, not a mask on it; as a Sliced image it
  // keeps its corner size if the photo's size changes.
  auto* corners = kit::ImageNode(photo->rectTransform(), "Corners", "", style::kNpcBubble);
  corners->SetSprite(PictureCornerSprite());
  corners->SetType(engine::ImageType::Sliced);
  kit::Fill(corners->rectTransform());
  corners->raycastTarget = false;
  view->photoImage = photo;

  view->nameText = kit::TextAt(card, "NameText", "", style::kTitleSize, style::kText, {0, -232}, {860, 80},
                               kit::Weight::Bold);
  auto* ok = kit::PrimaryButton(card, "OkBtn", "好的", kButtonSize);
  // Anchored to the card's bottom edge, so the offset counts up from there.
  kit::Place(ok->transform(), {0.5f, 0}, {0, style::kSpace4 + 8});
  kit::BindClick(ok, view, &PhotoViewController::OnClickBack);
  return view;
}

}  // namespace chatgame
