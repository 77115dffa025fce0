// The chat screen's look: the wallpaper behind everything, the chat list between a white
// title bar (back, the NPC's name or the typing dots, and the debug skip) and the reply bar,
// the first-level hint, the intro card and the two result panels.
#include "chat/game_view_controller_layout.h"

#include "chat/game_view_controller.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

// A full-screen dimmed layer that is itself the button: a tap anywhere acts.
engine::Button* tapLayer(engine::RectTransform* screen, const char* name) {
  // The button's target image is the one the dim layer already carries, so the darkened area and
  // the touch area are the same object.
  auto* layer = kit::Dim(screen, name);
  auto* button = layer->gameObject()->AddComponent<engine::Button>();
  MakeQuietButton(button, layer->GetComponent<engine::Image>());
  return button;
}

// The anchor is the middle of the parent's bottom edge, so y is the distance up from there; both
// card types pass 56.
engine::Text* caption(engine::Transform* parent, const char* name, const char* text, float y) {
  auto* rect = kit::Node(parent, name);
  kit::Place(rect, {0.5f, 0}, {0, y}, {640, 48});
  return ChatText(rect, text, style::kCaptionSize, style::kSecondaryText);
}

// Returns the bar rather than the title, because the caller stores it as the screen's top part.
// The kit hands back only the title text, so the bar is reached as its parent.
engine::RectTransform* titleBar(engine::RectTransform* screen, GameViewController& view) {
  engine::Text* title = kit::TitleBar(screen, "");
  auto* bar = static_cast<engine::RectTransform*>(title->transform()->parent());
  // With the title stretched across the bar, these offsets keep 180 units free at each end for the
  // back and skip buttons. A long name shrinks through best fit instead of running under them.
  title->rectTransform()->SetOffsetMin({180, 0});
  title->rectTransform()->SetOffsetMax({-180, 0});
  title->SetBestFit(true);
  title->SetBestFitRange(40, style::kTitleSize);
  title->SetLineSpacing(1);
  view.titleText = title;

  // The click handlers run long after this function has returned, so they hold the screen's plain
  // pointer by value. The screen must therefore outlive its buttons.
  GameViewController* v = &view;
  auto* back = kit::IconButton(bar, "BackBtn", "icon_back", 112, style::kText);
  kit::Place(back->transform(), {0, 0.5f}, {24, 0});
  // OnClickBackBtn is virtual, so a subclass that reuses this layout gets its own way of leaving
  // without rewiring the button.
  back->onClick.Subscribe([v] { v->OnClickBackBtn(); });

  auto* skip = kit::IconButton(bar, "SkipBtn", "icon_skip", 112, style::kSecondaryText);
  kit::Place(skip->transform(), {1, 0.5f}, {-24, 0});
  skip->onClick.Subscribe([v] { v->OnClickSkip(); });
  view.skipBtn = skip->gameObject();
  return bar;
}

// Builds the scrolling list from one masked viewport, a drag catcher and a content column. The
// drag area is created before the content, so it lies behind the bubbles.
void chatList(engine::RectTransform* screen, GameViewController& view) {
  auto* list = kit::Node(screen, "ChatList");
  list->SetAnchors({0, 1}, {1, 1});
  list->SetPivot({0.5f, 1});
  // Both anchors sit on the top edge, so x = 0 means full width while y is the actual height: the
  // canvas less the title bar and the reply bar at its smallest.
  list->SetSizeDelta({0, style::kCanvasHeight - style::kTitleBarHeight - style::kBottomBarMinHeight});
  list->SetAnchoredPosition({0, -style::kTitleBarHeight});
  list->gameObject()->AddComponent<engine::RectMask2D>();
  // Catches drags between the bubbles; its group keeps it out of the drawing (a clear
  // full-list quad still costs a blend pass in the software renderer).
  auto* dragArea = kit::Node(list, "DragArea");
  kit::Fill(dragArea);
  kit::AddImage(dragArea, "", engine::Color::Clear());
  dragArea->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;

  auto* content = kit::Node(list, "Content");
  // With anchors and pivot at the top, the column grows downward as bubbles are added, and its
  // first row stays put. The zero height is only a start; the fitter below replaces it with the
  // column's preferred height.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({32, 32, 36, 40});
  column->SetSpacing(28);
  column->SetChildControlSize(true, true);
  // Rows are stretched to the full width, which lets a cell align to either side, but keep their
  // own height.
  column->SetChildForceExpand(true, false);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  // The list is its own viewport, so the rectangle that clips the bubbles is also the one
  // scrolling is measured against.
  scroll->SetViewport(list);
  view.scrollRect = scroll;
}

// The first-level hint: a rose caption just above the reply bar, pointing down at it.
void guide(engine::RectTransform* bottomBar, GameViewController& view) {
  auto* hint = kit::Node(bottomBar, "Guide");
  // As a child of the bar, the hint follows the bar's top edge when the bar changes height.
  // Ignoring layout keeps it from being arranged as one of the bar's rows or adding to its size.
  hint->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  hint->SetAnchors({0.5f, 1}, {0.5f, 1});
  hint->SetPivot({0.5f, 0});
  hint->SetSizeDelta({560, 150});
  hint->SetAnchoredPosition({0, 12});
  auto* bubble = kit::ImageNode(hint, "Bubble", style::kPill, style::kPrimary);
  kit::Place(bubble->rectTransform(), {0.5f, 1}, {0, 0}, {560, 96});
  bubble->raycastTarget = false;
  auto* text = kit::Label(bubble->rectTransform(), "Text", "点一下，选择你的回复", 40, style::kOnPrimaryText);
  text->SetBold(true);
  text->SetLineSpacing(1);
  // A chevron pointing down at the replies, from two round strokes.
  auto* arrow = kit::Node(hint, "Arrow");
  kit::Place(arrow, {0.5f, 0}, {0, 8}, {0, 0});
  for (float side : {-1.0f, 1.0f}) {
    auto* stroke = kit::ImageNode(arrow, side < 0 ? "Left" : "Right", style::kPill, style::kPrimary);
    stroke->raycastTarget = false;
    kit::Place(stroke->rectTransform(), {0.5f, 0.5f}, {0, 0}, {44, 14});
    // Each stroke hinges on its inner end, so the turn lifts only the outer end. The left one
    // pivots on its right end at x = -5 and turns by -40, the right one on its left end at x = 5
    // and turns by 40, which forms a tip at the bottom.
    stroke->rectTransform()->SetPivot({side < 0 ? 1.0f : 0.0f, 0.5f});
    stroke->rectTransform()->SetAnchoredPosition({side * 5, 0});
    stroke->rectTransform()->SetLocalRotation(side * 40);
  }
  view.guide = hint->gameObject();
}

// The card is a child of the tap layer, so switching introView on or off takes the dimming, the
// button and the card together.
void introCard(engine::RectTransform* screen, GameViewController& view) {
  GameViewController* v = &view;
  engine::Button* layer = tapLayer(screen, "IntroView");
  layer->onClick.Subscribe([v] { v->OnClickIntro(); });
  auto* card = kit::Card(layer->transform(), "Card", {820, 600});
  kit::Place(card, {0.5f, 0.5f}, {0, 40});
  auto* avatar = kit::ImageNode(card, "Avatar", "", engine::Color::White());
  // The offset of 110 is half the portrait's height of 220, so the portrait straddles the card's
  // top edge.
  kit::Place(avatar->rectTransform(), {0.5f, 1}, {0, 110}, {220, 220});
  avatar->SetPreserveAspect(true);
  avatar->raycastTarget = false;
  view.introAvatar = avatar;
  auto* npcRect = kit::Node(card, "NpcName");
  kit::Place(npcRect, {0.5f, 1}, {0, -130}, {720, 56});
  view.introNpcName = ChatText(npcRect, "", 40, style::kSecondaryText);
  auto* levelRect = kit::Node(card, "IntroText");
  kit::Place(levelRect, {0.5f, 1}, {0, -210}, {720, 200});
  auto* level = ChatText(levelRect, "", 60, style::kText);
  level->SetBold(true);
  level->SetBestFit(true);
  level->SetBestFitRange(40, 60);
  view.introText = level;
  caption(card, "Hint", "点击任意处开始聊天", 56);
  view.introView = layer->gameObject();
}

// Filled by position in BuildResultPanels, so the field order matters: swapping the two colours
// would still compile.
struct ResultLook {
  const char* name;
  const char* title;
  engine::Color color;  // the badge
  engine::Color titleColor;
  const char* icon;
};

void resultPanel(engine::RectTransform* screen, GameViewController& view, const ResultLook& look, bool success) {
  GameViewController* v = &view;
  engine::Button* layer = tapLayer(screen, look.name);
  // Only the flag and the screen pointer are captured. look refers to a temporary that is gone
  // once the panel is built, so the handler must not hold it.
  layer->onClick.Subscribe([v, success] { success ? v->OnClickSuccessView() : v->OnClickLoseView(); });
  auto* card = kit::Card(layer->transform(), "Card", {860, 700});
  kit::Place(card, {0.5f, 0.5f}, {0, 40});
  auto* badge = RoundImage(card, "Badge", 180, look.color);
  kit::Place(badge->rectTransform(), {0.5f, 1}, {0, 90});
  badge->raycastTarget = false;
  auto* icon = kit::ImageNode(badge->rectTransform(), "Icon", look.icon, style::kOnPrimaryText);
  kit::Fill(icon->rectTransform(), 40);
  icon->raycastTarget = false;
  auto* titleRect = kit::Node(card, "Title");
  kit::Place(titleRect, {0.5f, 1}, {0, -120}, {760, 100});
  auto* title = ChatText(titleRect, look.title, 60, look.titleColor);
  title->SetBold(true);
  auto* textRect = kit::Node(card, "Text");
  kit::Place(textRect, {0.5f, 1}, {0, -240}, {720, 300});
  auto* text = ChatText(textRect, "", style::kBubbleTextSize, style::kText);
  text->SetBestFit(true);
  // A long result text shrinks to no less than 34 to fit its 720 by 300 box.
  text->SetBestFitRange(34, style::kBubbleTextSize);
  caption(card, "Hint", "点击继续", 56);
  if (success) {
    view.successPanel = layer->gameObject();
    view.successText = text;
  } else {
    view.losePanel = layer->gameObject();
    view.loseText = text;
  }
}

}  // namespace

// The order of creation is the drawing order, later siblings on top: wallpaper, chat, mask, bars,
// then the cards that cover everything.
void BuildGameViewLayout(engine::RectTransform* screen, GameViewController& view) {
  auto* wallpaper = kit::ImageNode(screen, "Wallpaper", "", engine::Color::White());
  kit::Fill(wallpaper->rectTransform());
  wallpaper->raycastTarget = false;
  view.wallpaper = wallpaper;

  chatList(screen, view);
  // These are recipes, not objects: a cell is built when its prefab is instantiated.
  view.himMsgCell = NpcMsgCellTemplate();
  view.myMshCell = PlayerMsgCellTemplate();
  view.noticeCell = NoticeCellTemplate();

  // Dims the chat while the hint points at the replies; the bars stay bright and usable.
  auto* mask = kit::Dim(screen, "BlackMask");
  mask->GetComponent<engine::Image>()->SetColor(style::kDimLight);
  view.blackMask = mask->gameObject();

  view.m_Top = titleBar(screen, view);
  // The reply bar has to exist before the hint, which is attached to it.
  engine::RectTransform* bottom = BuildReplyBar(screen, view);
  view.m_Bottom = bottom;
  guide(bottom, view);

  introCard(screen, view);
  BuildResumePrompt(screen, view);
  BuildResultPanels(screen, view);
}

// Fills both panel fields and both text fields of the view, whether called for the whole chat
// screen or alone.
void BuildResultPanels(engine::RectTransform* screen, GameViewController& view) {
  resultPanel(screen, view, {"SuccessPanel", "挑战成功", style::kSuccess, style::kSuccessText, "icon_check"}, true);
  resultPanel(screen, view, {"LosePanel", "挑战失败", style::kFailure, style::kFailure, "icon_close"}, false);
}

}  // namespace chatgame
