// The check-in panel's look: a white card over the dimmed map with the title and the
// close button, days 1 to 6 in two rows of three and day 7 as a wide cell of its own under
// them, each showing its reward (charm, the check-in's friend or its wallpaper); a rose
// frame behind today's day with a "今天" tag, soft covers with a tick on claimed days.
#include "base/utils.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "results/daily_view_controller.h"
#include "widgets/pill_look.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <string>

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;
using kit::Vec2;

constexpr Vec2 kCardSize{960, 1300};
constexpr Vec2 kCellSize{264, 300};
constexpr Vec2 kDay7Size{840, 250};
constexpr float kColumnStep = 288;  // between cell centres
constexpr float kRowStep = 324;
constexpr float kGridTop = 282;     // centre of the first row, from the card's centre

Vec2 cellCentre(int index) {
  if (index == 6) return {0, kGridTop - 2 * kRowStep - (kDay7Size.y - kCellSize.y) * 0.5f - 12};
  return {float(index % 3 - 1) * kColumnStep, kGridTop - float(index / 3) * kRowStep};
}

// What a day gives, in the middle of its cell.
void buildReward(RectTransform* cell, const DailyRewardData* reward, bool wide) {
  auto* root = kit::Node(cell, "Reward");
  kit::Fill(root);
  if (!reward) return;  // a list shorter than the cycle (reported by the content check)
  float pictureY = wide ? 0 : 10;
  float captionY = wide ? -90 : -100;
  switch (reward->type) {
    case DailyRewardType::CharmValue: {
      float size = wide ? 140 : 116;
      auto* heart = kit::ImageNode(root, "Heart", "charm_heart");
      kit::Place(heart->rectTransform(), {0.5f, 0.5f}, {wide ? -120.0f : 0.0f, wide ? 0 : pictureY}, {size, size});
      heart->raycastTarget = false;
      std::string amount = std::to_string(reward->amount);
      if (wide) {
        kit::TextAt(root, "Amount", amount, 72, style::kCharm, {60, 10}, {260, 110}, kit::Weight::Bold);
        kit::TextAt(root, "Caption", "魅力值", style::kCaptionSize, style::kText, {60, -60}, {260, 50});
      } else {
        kit::TextAt(root, "Amount", amount + " 魅力值", 34, style::kCharm, {0, captionY}, {240, 60}, kit::Weight::Bold);
      }
      break;
    }
    case DailyRewardType::Friend: {
      const FriendData* f = DataManager::Instance()->GetFriendDataByID(GameManager::kCheckInFriendId);
      auto* frame = kit::ImageNode(root, "PortraitFrame", style::kRound24, Color::White());
      kit::Place(frame->rectTransform(), {0.5f, 0.5f}, {0, pictureY}, {124, 124});
      frame->raycastTarget = false;
      auto* portrait = kit::ImageNode(frame->rectTransform(), "Portrait", "", Color::White());
      kit::Fill(portrait->rectTransform(), 5);
      if (f) portrait->SetSprite(ResourceManager::Instance()->GetSprite(f->name));
      portrait->raycastTarget = false;
      kit::TextAt(root, "Caption", f ? "新好友 " + f->name : "新好友", 30, style::kText, {0, captionY}, {248, 60},
                  kit::Weight::Bold);
      break;
    }
    case DailyRewardType::Wallpaper: {
      auto* frame = kit::ImageNode(root, "WallpaperFrame", style::kRound24, Color::White());
      kit::Place(frame->rectTransform(), {0.5f, 0.5f}, {0, pictureY}, {88, 148});
      frame->raycastTarget = false;
      auto* picture = kit::ImageNode(frame->rectTransform(), "Wallpaper", "", Color::White());
      kit::Fill(picture->rectTransform(), 5);
      // Shown 78 x 138: a thumbnail with room for a window twice the layout's size.
      picture->SetSprite(Utils::GetThumbnailFromStreamingAssetsFolder(
          GameManager::GetWallpaperPath(GameManager::kCheckInWallpaperId), {160, 284}));
      picture->raycastTarget = false;
      kit::TextAt(root, "Caption", "新壁纸", 30, style::kText, {0, captionY}, {248, 60}, kit::Weight::Bold);
      break;
    }
  }
}

RectTransform* buildDay(RectTransform* grid, int index) {
  bool wide = index == 6;
  auto* cell = kit::Node(grid, "Day" + std::to_string(index + 1));
  kit::Place(cell, {0.5f, 0.5f}, cellCentre(index), wide ? kDay7Size : kCellSize);
  auto* face = kit::AddImage(cell, style::kRound24, wide ? style::kCharmPill : style::kBackground);
  auto* button = cell->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  kit::MakeSfxButton(button);
  // The day's label; today's is hidden under the "今天" tag.
  auto* day = kit::Node(cell, "Day");
  day->SetAnchors({0, 1}, {1, 1});
  day->SetPivot({0.5f, 1});
  day->SetSizeDelta({0, 64});
  day->SetAnchoredPosition({wide ? -300.0f : 0.0f, -10});
  if (wide) day->SetSizeDelta({-600, 64});
  kit::AddText(day, "第" + std::to_string(index + 1) + "天", style::kCaptionSize, style::kText)->SetBold(true);
  const auto& rewards = DataManager::Instance()->dailyRewardDatas;
  buildReward(cell, size_t(index) < rewards.size() ? &rewards[size_t(index)] : nullptr, wide);
  if (wide) {
    for (float x : {-360.0f, 360.0f}) {
      auto* star = kit::ImageNode(cell, "Star", "icon_star", style::kGold);
      kit::Place(star->rectTransform(), {0.5f, 0.5f}, {x, -30}, {64, 64});
      star->raycastTarget = false;
    }
  }
  return cell;
}

// The claimed cover: the cell's size, a soft white veil with a green tick and "已领取".
engine::GameObject* buildCover(engine::Transform* parent) {
  auto* cover = kit::Node(parent, "ClaimMask");
  kit::Place(cover, {0.5f, 0.5f}, {0, 0}, kCellSize);
  kit::AddImage(cover, style::kRound24, Color(1, 1, 1, 0.9f))->raycastTarget = false;
  auto* tick = kit::ImageNode(cover, "Tick", style::kCircle, style::kSuccess);
  kit::Place(tick->rectTransform(), {0.5f, 0.5f}, {0, 10}, {104, 104});
  tick->raycastTarget = false;
  auto* glyph = kit::ImageNode(tick->rectTransform(), "Icon", "icon_check", Color::White());
  kit::Fill(glyph->rectTransform(), 20);
  glyph->raycastTarget = false;
  // Opaque under the caption, so the reward's own caption does not show through.
  auto* plate = kit::ImageNode(cover, "Plate", style::kRound24, Color::White());
  kit::Place(plate->rectTransform(), {0.5f, 0.5f}, {0, -100}, {252, 64});
  plate->raycastTarget = false;
  kit::TextAt(cover, "Caption", "已领取", style::kCaptionSize, style::kText, {0, -100}, {240, 50}, kit::Weight::Bold);
  return cover->gameObject();
}

engine::GameObject* buildHighlight(RectTransform* grid, const char* name, Vec2 size) {
  auto* frame = kit::ImageNode(grid, name, style::kRound24, style::kPrimary);
  kit::Place(frame->rectTransform(), {0.5f, 0.5f}, {0, 0}, size);
  frame->raycastTarget = false;
  return frame->gameObject();
}

}  // namespace

DailyViewController* BuildDailyView(RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "DailyView");
  auto* view = screen->gameObject()->AddComponent<DailyViewController>();
  kit::Dim(screen);

  auto* card = kit::Card(screen, "Card", kCardSize);
  kit::Place(card, {0.5f, 0.5f}, {0, -20});
  kit::TextAt(card, "Title", "每日签到", style::kTitleSize + 8, style::kText, {0, kCardSize.y / 2 - 96}, {600, 100},
              kit::Weight::Bold);
  kit::TextAt(card, "Subtitle", "每天来看看，七天礼物轮流送", style::kCaptionSize, style::kSecondaryText,
              {0, kCardSize.y / 2 - 168}, {800, 50});
  auto* close = kit::MakeSfxButton(kit::IconButton(card, "CloseBtn", "icon_close", 96, style::kSecondaryText, style::kBackground));
  kit::Place(close->transform(), {1, 1}, {-style::kSpace3, -style::kSpace3});
  kit::BindClick(close, view, &DailyViewController::OnClickCloseBtn);

  auto* grid = kit::Node(card, "Days");
  kit::Fill(grid);
  // Drawn in this order: the highlights behind the cells, the covers and the tag over them.
  view->highlight = buildHighlight(grid, "Highlight", kCellSize);
  view->day7Highlight = buildHighlight(grid, "Day7Highlight", kDay7Size);
  for (int i = 0; i < DailyViewController::kDays; ++i) view->days.emplace_back(buildDay(grid, i)->gameObject());
  auto* container = kit::Node(grid, "Covers");
  kit::Fill(container);
  view->container = container;
  view->claimMaskPrefab = engine::Prefab(buildCover, "ClaimMask");
  view->claimMask = buildCover(grid);
  view->claimMask->SetActive(false);

  auto* tag = kit::ImageNode(grid, "TodayTag", style::kPill, style::kPrimary);
  kit::Place(tag->rectTransform(), {0.5f, 0.5f}, {0, 0}, {150, 56});
  pill_look::MakePill(tag, 56);
  tag->raycastTarget = false;
  view->todayTag = tag->gameObject();
  view->todayTagText = kit::Label(tag->rectTransform(), "Text", "今天", style::kCaptionSize, style::kOnPrimaryText);
  view->todayTagText->SetBold(true);

  view->hintText = kit::TextAt(card, "HintText", "", style::kCaptionSize, style::kSecondaryText,
                               {0, -kCardSize.y / 2 + 90}, {860, 60});
  return view;
}

}  // namespace chatgame
