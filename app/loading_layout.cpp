// The loading scene's look: a soft lilac splash with the game's badge, its name and a
// line under it, and a rounded load bar that fills as the next scene loads.
#include "app/loading.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <algorithm>

namespace chatgame {

namespace {

constexpr float kBarWidth = 640;
constexpr float kBarHeight = 24;

// The pill sprite with its ends fully round at `height`.
std::shared_ptr<engine::Sprite> pillFor(float height) {
  auto pill = ResourceManager::Instance()->GetSprite(style::kPill);
  if (!pill || pill->border().empty()) return pill;
  float ppu = 100.0f * pill->border().top / (height * 0.5f);
  return engine::Sprite::Create(pill->texture(), pill->rect(), pill->pivot(), ppu, pill->border(), pill->name());
}

engine::Image* pill(engine::Transform* parent, const char* name, engine::Color color) {
  auto* image = kit::ImageNode(parent, name, "", color);
  image->SetSprite(pillFor(kBarHeight));
  image->SetType(engine::ImageType::Sliced);
  image->raycastTarget = false;
  return image;
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  auto* splash = kit::Node(canvas, "Splash");
  kit::Fill(splash);

  // A rose glow falling from the top over the lilac background.
  auto* glow = kit::ImageNode(splash, "Glow", "ui_gradient_v", style::kSplashGlow);
  glow->rectTransform()->SetAnchors({0, 0.45f}, {1, 1});
  glow->rectTransform()->SetSizeDelta({0, 0});
  glow->raycastTarget = false;

  // The pill at a square size: a smooth circle.
  auto* badge = kit::ImageNode(splash, "Badge", "", style::kPrimary);
  badge->SetSprite(pillFor(260));
  badge->SetType(engine::ImageType::Sliced);
  kit::Place(badge->rectTransform(), {0.5f, 0.5f}, {0, 260}, {260, 260});
  badge->raycastTarget = false;
  auto* icon = kit::ImageNode(badge->rectTransform(), "Icon", "icon_chat", style::kOnPrimaryText);
  kit::Fill(icon->rectTransform(), 64);
  icon->raycastTarget = false;
  auto* heart = kit::ImageNode(splash, "Heart", "charm_heart", engine::Color::White());
  kit::Place(heart->rectTransform(), {0.5f, 0.5f}, {100, 370}, {88, 88});
  heart->raycastTarget = false;

  auto* title = kit::Label(splash, "Title", "聊天物语", 104, style::kText);
  kit::Place(title->rectTransform(), {0.5f, 0.5f}, {0, 30}, {900, 150});
  title->SetBold(true);
  title->SetLineSpacing(1);
  auto* line = kit::Label(splash, "Subtitle", "每一次回复，都是一段故事", 40, style::kSecondaryText);
  kit::Place(line->rectTransform(), {0.5f, 0.5f}, {0, -80}, {900, 70});
  line->SetLineSpacing(1);

  auto* track = pill(splash, "ProgressTrack", style::kHairline);
  kit::Place(track->rectTransform(), {0.5f, 0}, {0, 300}, {kBarWidth, kBarHeight});
  auto* fill = pill(track->rectTransform(), "ProgressBar", style::kPrimary);
  fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
  fill->rectTransform()->SetPivot({0, 0.5f});
  fill->rectTransform()->SetSizeDelta({kBarHeight, 0});
  auto* caption = kit::Label(splash, "Caption", "正在加载…", style::kCaptionSize, style::kSecondaryText);
  kit::Place(caption->rectTransform(), {0.5f, 0}, {0, 220}, {640, 50});
  caption->SetLineSpacing(1);

  auto* loading = engine::GameObject::Create("Loading")->AddComponent<Loading>();
  // The fill is a pill whose length follows the progress (a round end even at 0).
  engine::Ref<engine::Image> bar(fill);
  loading->progressBar = [bar](float progress) {
    if (!bar) return;
    float p = std::clamp(progress, 0.0f, 1.0f);
    bar->SetFillAmount(p);
    bar->rectTransform()->SetSizeDelta({std::max(kBarHeight, p * kBarWidth), 0});
  };
}

}  // namespace chatgame
