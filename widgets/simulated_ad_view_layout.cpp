// The look of the ad simulator's video screen: a dim stage with a "video" card, a progress
// bar under it, the countdown and the close button in the top corner.
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/simulated_ad_view.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {
}  // namespace

void BuildSimulatedAdViewLayout(SimulatedAdView& view) {
  using kit::Vec2;
  bool reward = view.kind() == SimulatedAdView::Kind::RewardVideo;
  auto* root = static_cast<engine::RectTransform*>(view.transform());

  // The stage swallows every touch: nothing behind an ad can be tapped.
  auto* stage = kit::Node(root, "AdStage");
  kit::Fill(stage);
  kit::AddImage(stage, "", style::kAdStage);

  // The "video": a soft gradient card with a play badge.
  auto* video = kit::Node(stage, "AdVideo");
  kit::Place(video, {0.5f, 0.5f}, {0, 160}, {960, 540});
  kit::AddImage(video, style::kRound48, style::kAdVideoBottom)->raycastTarget = false;
  // Soft bokeh circles, well inside the card so its round corners stay clean.
  struct Bokeh {
    kit::Vec2 at;
    float size;
    engine::Color color;
  };
  for (const Bokeh& b : {Bokeh{{-250, 60}, 260, style::kAdVideoTop.WithAlpha(0.55f)}, Bokeh{{260, -40}, 200, style::kAdVideoTop.WithAlpha(0.35f)},
                         Bokeh{{120, 150}, 120, style::kAdTrack}}) {
    auto* circle = kit::ImageNode(video, "Bokeh", style::kCircle, b.color);
    kit::Place(circle->rectTransform(), {0.5f, 0.5f}, b.at, {b.size, b.size});
    circle->rectTransform()->SetPivot({0.5f, 0.5f});
    circle->raycastTarget = false;
  }
  auto* badge = kit::ImageNode(video, "PlayBadge", style::kCircle, style::kAdPlayBadge);
  kit::Place(badge->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
  badge->raycastTarget = false;
  auto* play = kit::ImageNode(badge->rectTransform(), "PlayIcon", reward ? "icon_play" : "icon_gift", engine::Color::White());
  kit::Fill(play->rectTransform(), 44);
  play->raycastTarget = false;
  view.playIcon = play;

  auto* tag = kit::Node(video, "AdTag");
  kit::Place(tag, {0, 1}, {28, -28}, {112, 60});
  kit::AddImage(tag, style::kPill, style::kAdTag)->raycastTarget = false;
  kit::Label(tag, "Text", "广告", style::kCaptionSize, engine::Color::White());

  // Progress under the video.
  auto* track = kit::Node(stage, "AdProgress");
  kit::Place(track, {0.5f, 0.5f}, {0, -150}, {960, 14});
  kit::AddImage(track, "", style::kAdTrack)->raycastTarget = false;
  auto* fill = kit::ImageNode(track, "Fill", "", style::kPrimary);
  kit::Fill(fill->rectTransform());
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  fill->SetFillAmount(0);
  fill->raycastTarget = false;
  view.progressFill = fill;

  auto* title = kit::Node(stage, "AdTitle");
  kit::Place(title, {0.5f, 0.5f}, {0, -250}, {960, 110});
  kit::AddText(title, reward ? "奖励视频" : "精彩推荐", style::kTitleSize, engine::Color::White())->SetBold(true);
  auto* caption = kit::Node(stage, "AdCaption");
  kit::Place(caption, {0.5f, 0.5f}, {0, -340}, {960, 70});
  view.captionText = kit::AddText(caption, reward ? "看完视频即可获得奖励，提前关闭将没有奖励" : "广告结束后自动关闭",
                                  style::kCaptionSize, style::kAdSoftText);

  // Countdown and close, top right, clear of the safe margin.
  auto* countdown = kit::Node(stage, "AdCountdown");
  kit::Place(countdown, {1, 1}, {-style::kSafeMargin - 120, -style::kSafeMargin - 24}, {96, 96});
  kit::AddImage(countdown, style::kCircle, style::kAdButton)->raycastTarget = false;
  view.countdownText = kit::Label(countdown, "Text", "3", style::kNameSize, engine::Color::White());
  view.countdownText->SetBold(true);

  engine::Button* close = kit::IconButton(stage, "AdCloseBtn", "icon_close", 96, engine::Color::White(),
                                          style::kAdButton);
  kit::Place(close->transform(), {1, 1}, {-style::kSafeMargin, -style::kSafeMargin - 24});
  engine::Ref<SimulatedAdView> self(&view);
  close->onClick.Subscribe([self] {
    if (self) self->OnClickCloseBtn();
  });
}

}  // namespace chatgame
