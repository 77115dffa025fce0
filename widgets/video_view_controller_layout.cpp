// The video screen's look: a dark backdrop, the picture centred and fitted, and a round
// back button in the top bar (moved below a notch by the safe-area fit).
#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"
#include "widgets/video_view_controller.h"

namespace chatgame {

namespace {
constexpr engine::Color kBackdrop = engine::Color::Hex(0x15121D);
constexpr float kBackSize = 112;
}  // namespace

VideoViewController* BuildVideoView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "VideoView");

  auto* backdrop = kit::ImageNode(screen, "Backdrop", "", kBackdrop);
  kit::Fill(backdrop->rectTransform());

  auto* rect = kit::Node(screen, "Picture");
  kit::Place(rect, {0.5f, 0.5f}, {0, 0}, {style::kCanvasWidth, style::kCanvasHeight});
  auto* image = rect->gameObject()->AddComponent<engine::RawImage>();
  image->raycastTarget = false;
  auto* player = rect->gameObject()->AddComponent<engine::VideoPlayer>();
  player->SetTargetImage(image);

  auto* top = kit::Node(screen, "Top");
  kit::TopBar(top, style::kTitleBarHeight);
  auto* back = kit::IconButton(top, "BackBtn", "icon_back", kBackSize, style::kOnPrimaryText,
                               engine::Color(0, 0, 0, 0.35f));
  kit::Place(back->transform(), {0, 0.5f}, {style::kSafeMargin + kBackSize / 2, 0});
  kit::MakeSfxButton(back);

  // The behaviour goes on last, so the player it subscribes to on waking is in place.
  auto* view = screen->gameObject()->AddComponent<VideoViewController>();
  view->videoPlayer = player;
  view->picture = image;
  view->m_Top = top;
  engine::Ref<VideoViewController> self = view;
  back->onClick.Subscribe([self] {
    if (self) self->OnClickBack();
  });
  return view;
}

}  // namespace chatgame
