/*
 * Builds the mini-game screen's objects in code and hands them to the view controller's fields,
 * which is how its methods reach them later. The notice, the top bar, the lead-in banner and the
 * hint are made in that order, and the result panels come last. Visibility is not decided here:
 * the controller's Awake hides the panels and chooses between the back and skip buttons.
 */
#include "minigames/mini_game_view_controller_layout.h"

#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "minigames/floating_pill.h"
#include "minigames/mini_game_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

// The lead-in banner's position is derived from this height too, so a taller bar pushes the banner
// down with it.
constexpr float kTopHeight = 160;
constexpr float kRowHeight = 96;

engine::RectTransform* topRow(engine::RectTransform* screen, MiniGameViewController& view, std::string_view title) {
  auto* top = kit::Node(screen, "Top");
  kit::TopBar(top, kTopHeight);

  auto* back = kit::IconButton(top, "BackBtn", "icon_back", 112, style::kText, style::kSecondary);
  kit::Place(back->transform(), {0, 0.5f}, {style::kSafeMargin, 0});
  // The cast gives the object the same class as the handler, which is named through
  // GameViewController.
  kit::BindClick(back, static_cast<GameViewController*>(&view), &GameViewController::OnClickBackBtn);
  view.backBtn = back->gameObject();

  auto* pill = FloatingPill(top, "TitlePill", {440, kRowHeight});
  kit::Place(pill, {0.5f, 0.5f}, {0, 0});
  auto* text = ChatText(kit::Node(pill, "Title"), title, 44, style::kText);
  kit::Fill(text->rectTransform(), 16);
  text->SetBold(true);
  // A long title shrinks from 44 down to 32 at the least to stay within the pill.
  text->SetBestFit(true);
  text->SetBestFitRange(32, 44);
  view.titleText = text;

  // Skipping costs a video: the button says so with its icon.
  auto* skip = kit::SecondaryButton(top, "SkipBtn", "跳过", {236, kRowHeight});
  kit::Place(skip->transform(), {1, 0.5f}, {-style::kSafeMargin, 0});
  if (engine::Transform* label = skip->transform()->Find("Text")) {
    auto* rect = static_cast<engine::RectTransform*>(label);
    // The icon placed below starts at 30 and is 60 wide, so it ends at 90; a label starting at 92
    // just clears it. A wider icon needs a larger left offset here.
    rect->SetOffsetMin({92, 12});
    rect->SetOffsetMax({-28, -12});
  }
  auto* icon = kit::ImageNode(skip->transform(), "Icon", "icon_video", style::kPrimary);
  kit::Place(icon->rectTransform(), {0, 0.5f}, {30, 0}, {60, 60});
  // The icon is left out of hit tests, so a tap on it lands on the button.
  icon->raycastTarget = false;
  kit::BindClick(skip, &view, &MiniGameViewController::OnClickSkipBtn);
  view.skipBtn = skip->gameObject();
  return top;
}

void leadInBanner(engine::RectTransform* screen, MiniGameViewController& view) {
  auto* banner = FloatingPill(screen, "LeadIn", {940, 88}, engine::Color(1, 1, 1, 0.92f));
  // Measured down from the top edge: the safe margin, the bar's height and one spacing step, which
  // puts the banner just under the bar.
  kit::Place(banner, {0.5f, 1}, {0, -(style::kSafeMargin + kTopHeight + style::kSpace2)});
  // The text starts empty; Init fills it from the level table and hides the banner if there is
  // none.
  auto* text = ChatText(kit::Node(banner, "Text"), "", 34, style::kText);
  kit::Fill(text->rectTransform(), 20);
  text->SetBestFit(true);
  text->SetBestFitRange(26, 34);
  view.leadInBanner = banner->gameObject();
  view.leadInText = text;
}

// A short line low over the play field, above the launcher (a failed attempt says so).
void hint(engine::RectTransform* screen, MiniGameViewController& view) {
  auto* pill = FloatingPill(screen, "Hint", {620, 100}, engine::Color(1, 1, 1, 0.95f));
  kit::Place(pill, {0.5f, 0}, {0, 640});
  auto* text = ChatText(kit::Node(pill, "Text"), "", 40, style::kText);
  kit::Fill(text->rectTransform(), 16);
  text->SetBold(true);
  // The group lets ShowHint fade the pill and its text together through one alpha value.
  auto* group = pill->gameObject()->AddComponent<engine::CanvasGroup>();
  // The hint lies over the play field, so it must let touches through or it would block the next
  // attempt.
  group->blocksRaycasts = false;
  view.hint = group;
  view.hintText = text;
}

// The notice of a level that cannot be played: the game's icon and name, the chat's grey
// system line, and a clear way back.
void notice(engine::RectTransform* screen, MiniGameViewController& view, std::string_view title, std::string_view icon) {
  auto* layer = kit::Dim(screen, "Notice");
  // This relies on kit::Dim having put an Image on the layer; the pointer is used without a check.
  layer->GetComponent<engine::Image>()->SetColor(style::kDimLight);
  auto* card = kit::Card(layer, "Card", {840, 820});
  kit::Place(card, {0.5f, 0.5f}, {0, 20});

  auto* badge = kit::ImageNode(card, "Icon", icon);
  kit::Place(badge->rectTransform(), {0.5f, 1}, {0, -56}, {200, 200});
  badge->raycastTarget = false;

  auto* name = ChatText(kit::Node(card, "Title"), title, 56, style::kText);
  kit::Place(name->rectTransform(), {0.5f, 1}, {0, -276}, {720, 80});
  name->SetBold(true);

  auto* line = kit::ImageNode(card, "Line", style::kRound24, style::kHairline);
  kit::Place(line->rectTransform(), {0.5f, 1}, {0, -380}, {700, 140});
  line->raycastTarget = false;
  auto* text = ChatText(kit::Node(line->rectTransform(), "Text"), MiniGameViewController::kUnplayableNotice,
                        style::kCaptionSize + 4, style::kText);
  kit::Fill(text->rectTransform(), 28);
  view.noticeText = text;

  // The demo bot finds this button by the path "Card/NoticeBackBtn" under the notice, so renaming
  // it or the card would leave the bot with nothing to tap.
  auto* back = kit::PrimaryButton(card, "NoticeBackBtn", "返回地图", {520, 132});
  kit::Place(back->transform(), {0.5f, 0}, {0, 64});
  kit::BindClick(back, static_cast<GameViewController*>(&view), &GameViewController::OnClickBackBtn);
  view.noticeView = layer->gameObject();
}

}  // namespace

void BuildMiniGameViewLayout(engine::RectTransform* screen, MiniGameViewController& view, std::string_view title,
                             std::string_view icon) {
  // The notice dims the play field but not the bar above it: its back button stays usable.
  notice(screen, view, title, icon);
  view.m_Top = topRow(screen, view, title);
  leadInBanner(screen, view);
  hint(screen, view);
  BuildResultPanels(screen, view);
  // Both fields name the same object, so hiding or showing one does the same to the other. The
  // copy is taken after BuildResultPanels so that it picks up the finished panel.
  view.winPanel = view.successPanel;
}

}  // namespace chatgame
