// The main map's look: a white top bar with the charm counter, check-in and settings; the
// paged map between the bars with arrows on its sides; a white bottom bar with the
// friends, collection and test buttons around the start button; the friend hint above
// the friends button; the avatar bubble on the current level.
#include "hub/main_view_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/main_map_page_layout.h"
#include "hub/map_bubble.h"
#include "hub/slot_machine_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;

constexpr int kPages = 2;
constexpr float kBottomHeight = 250;
// The avatar bubble beside the current level, in the middle of the room to the next one
// (levels of a row are 320 to 330 apart): the icon's radius, a gap, half the bubble.
constexpr float kAvatarBubbleSize = 104;
constexpr float kAvatarBubbleGap = 90 + 20 + kAvatarBubbleSize / 2;

// The bar's columns: two slots in each half beside the start button, or one in its middle.
constexpr float kOuterSlot = 100, kInnerSlot = 265, kLoneSlot = 182;
constexpr float kHintTailX = 72;  // the hint's tail, from its left edge

// A round pastel button with a white icon and a caption under it, its column centred at x.
engine::Button* BarButton(engine::Transform* parent, const char* name, const char* icon, const char* caption,
                          Color colour, float x) {
  auto* root = kit::Node(parent, name);
  kit::Place(root, {0, 0.5f}, {x - 80, 6}, {160, 200});
  auto* button = kit::IconButton(root, "Btn", icon, 112, Color::White(), colour);
  kit::Place(button->transform(), {0.5f, 1}, {0, -14});
  auto* label = kit::Label(root, "Caption", caption, style::kCaptionSize, style::kText);
  label->rectTransform()->SetAnchors({0, 0}, {1, 0});
  label->rectTransform()->SetPivot({0.5f, 0});
  label->rectTransform()->SetSizeDelta({0, 48});
  label->rectTransform()->SetAnchoredPosition({0, 18});
  label->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
  return button;
}

// The collection button's column (icon and caption) fades as one.
engine::CanvasGroup* Faded(engine::Button* button) {
  return button->transform()->parent()->gameObject()->AddComponent<engine::CanvasGroup>();
}

void BuildTopBar(MainViewController* view, RectTransform* screen) {
  auto* bar = kit::Node(screen, "Top");
  kit::TopBar(bar, style::kTitleBarHeight);
  kit::AddImage(bar, "", style::kTitleBar);
  auto* hairline = kit::Node(bar, "Hairline");
  hairline->SetAnchors({0, 0}, {1, 0});
  hairline->SetPivot({0.5f, 1});
  hairline->SetSizeDelta({0, 2});
  kit::AddImage(hairline, "", style::kHairline)->raycastTarget = false;
  CharmView* charm = BuildCharmView(bar, "CharmView");
  kit::Place(charm->transform(), {0, 0.5f}, {style::kSafeMargin, 0});
  auto* setup = kit::IconButton(bar, "SetupBtn", "icon_settings", 104, style::kText, style::kBackground);
  kit::Place(setup->transform(), {1, 0.5f}, {-style::kSafeMargin, 0});
  setup->onClick.Subscribe([view] { view->OnClickSetup(); });
  auto* daily = kit::IconButton(bar, "DailyBtn", "icon_calendar", 104, Color::White(), style::kDailyButton);
  kit::Place(daily->transform(), {1, 0.5f}, {-style::kSafeMargin - 128, 0});
  daily->onClick.Subscribe([view] { view->OnClickDailyBtn(); });
  view->m_Top = bar;
}

void BuildBottomBar(MainViewController* view, RectTransform* screen) {
  auto* bar = kit::Node(screen, "Bottom");
  kit::BottomBar(bar, kBottomHeight);
  kit::AddImage(bar, "", style::kTitleBar);
  auto* hairline = kit::Node(bar, "Hairline");
  hairline->SetAnchors({0, 1}, {1, 1});
  hairline->SetPivot({0.5f, 0});
  hairline->SetSizeDelta({0, 2});
  kit::AddImage(hairline, "", style::kHairline)->raycastTarget = false;

  auto* friends = BarButton(bar, "FriendBtn", "icon_friends", "好友", style::kFriendsButton, kOuterSlot);
  friends->onClick.Subscribe([view] { view->OnClickFriendBtn(); });
  auto* redDot = kit::ImageNode(friends->transform(), "NewFriendRedDot", "red_dot");
  kit::Place(redDot->rectTransform(), {1, 1}, {4, 4}, {40, 40});
  redDot->raycastTarget = false;
  redDot->gameObject()->SetActive(false);
  view->newFriendRedDot = redDot->gameObject();

  view->friendColumn = static_cast<RectTransform*>(friends->transform()->parent());

  auto* collectionLeft = BarButton(bar, "CollectionBtnLeft", "icon_collection", "收藏", style::kCollectionButton, kInnerSlot);
  collectionLeft->onClick.Subscribe([view] { view->OnClickCollectionBtn(); });
  view->collectionBtnLeft = Faded(collectionLeft);

  auto* start = kit::PrimaryButton(bar, "StartBtn", "开始", {380, 150});
  kit::Place(start->transform(), {0.5f, 0.5f}, {0, 10});
  start->onClick.Subscribe([view] { view->OnClickStartBtn(); });

  auto* test = BarButton(bar, "TestBtn", "icon_test", "测试", style::kTestButton, style::kCanvasWidth - kInnerSlot);
  test->onClick.Subscribe([view] { view->OnClickTestBtn(); });
  view->testColumn = static_cast<RectTransform*>(test->transform()->parent());

  auto* collectionRight =
      BarButton(bar, "CollectionBtnRight", "icon_collection", "收藏", style::kCollectionButton, style::kCanvasWidth - kOuterSlot);
  collectionRight->onClick.Subscribe([view] { view->OnClickCollectionBtn(); });
  view->collectionBtnRight = Faded(collectionRight);
  view->m_Bottom = bar;
}

// A rose speech bubble over the friends button: "再过N关解锁新好友".
void BuildHint(MainViewController* view, RectTransform* screen) {
  auto* hint = kit::Node(screen, "Hint");
  kit::Place(hint, {0, 0}, {kOuterSlot - kHintTailX, kBottomHeight + 6}, {400, 64});
  auto* pill = kit::ImageNode(hint, "Bg", style::kPill, style::kPrimary);
  kit::Fill(pill->rectTransform());
  pill_look::MakePill(pill, 64);
  pill->raycastTarget = false;
  auto* tail = kit::ImageNode(hint, "Tail", style::kRound24, style::kPrimary);
  kit::Place(tail->rectTransform(), {0, 0}, {kHintTailX, -10}, {26, 26});
  tail->rectTransform()->SetPivot({0.5f, 0.5f});
  tail->rectTransform()->SetLocalRotation(45);
  tail->SetType(engine::ImageType::Simple);
  tail->raycastTarget = false;
  tail->transform()->SetAsFirstSibling();
  auto* text = kit::Label(hint, "HintText", "", style::kCaptionSize, style::kOnPrimaryText);
  text->SetBold(true);
  text->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
  view->hint = hint->gameObject();
  view->hintText = text;
}

// The avatar in a white rounded frame with a little tail, beside the level it marks (see
// PlaceAvatarBubbleBeside): above it, it would hide the number of the level above.
void BuildAvatarBubble(MainViewController* view, RectTransform* content) {
  auto* root = kit::Node(content, "AvatarBubble");
  root->SetSizeDelta({0, 0});
  auto* bubble = kit::Node(root, "Bubble");
  kit::Place(bubble, {0.5f, 0.5f}, {kAvatarBubbleGap, 0}, {kAvatarBubbleSize, kAvatarBubbleSize});
  bubble->SetPivot({0.5f, 0.5f});
  auto* shadow = kit::ImageNode(bubble, "Shadow", style::kShadow, Color(1, 1, 1, 0.45f));
  kit::Fill(shadow->rectTransform(), -14);
  shadow->rectTransform()->SetAnchoredPosition({0, -6});
  auto* tail = kit::ImageNode(bubble, "Tail", style::kRound24, Color::White());
  kit::Place(tail->rectTransform(), {0, 0.5f}, {-14, 0}, {36, 36});
  tail->rectTransform()->SetPivot({0.5f, 0.5f});
  tail->rectTransform()->SetLocalRotation(45);
  tail->SetType(engine::ImageType::Simple);
  auto* frame = kit::ImageNode(bubble, "Frame", style::kRound24, Color::White());
  kit::Fill(frame->rectTransform());
  auto* avatar = kit::ImageNode(bubble, "Avatar", "");
  kit::Fill(avatar->rectTransform(), 8);
  for (auto* image : root->gameObject()->GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
  auto* bubbleBehaviour = root->gameObject()->AddComponent<MapBubble>();
  bubbleBehaviour->avatarImage = avatar;
  view->avatarBubble = root;
}

void BuildMap(MainViewController* view, RectTransform* screen) {
  auto* map = kit::Node(screen, "Map");
  map->SetAnchors({0, 1}, {1, 1});
  map->SetPivot({0.5f, 1});
  map->SetSizeDelta({0, style::kCanvasHeight - style::kTitleBarHeight - kBottomHeight});
  map->gameObject()->AddComponent<engine::RectMask2D>();
  auto* hit = map->gameObject()->AddComponent<engine::Image>();  // takes drags anywhere on the map
  hit->SetColor(Color::Clear());
  auto* content = kit::Node(map, "Content");
  content->SetAnchors({0, 0}, {float(kPages), 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({0, 0});
  for (int page = 0; page < kPages; ++page) BuildMapPage(content, page, kPages);
  BuildAvatarBubble(view, content);

  auto* scroll = map->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(map);
  scroll->vertical = false;
  scroll->inertia = false;  // pages snap; nothing glides
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  scroll->onBeginDrag.Subscribe([view](const engine::PointerEventData& e) { view->OnScrollViewBeginDrag(e); });
  scroll->onEndDrag.Subscribe([view](const engine::PointerEventData& e) { view->OnScrollViewEndDrag(e); });
  view->scrollRect = scroll;

  auto* left = kit::IconButton(map, "LeftArrow", "icon_arrow_left", 104, style::kText, Color(1, 1, 1, 0.9f));
  kit::Place(left->transform(), {0, 0.5f}, {20, 0});
  left->onClick.Subscribe([view] { view->OnClickLeftArrow(); });
  auto* right = kit::IconButton(map, "RightArrow", "icon_arrow_right", 104, style::kText, Color(1, 1, 1, 0.9f));
  kit::Place(right->transform(), {1, 0.5f}, {-20, 0});
  right->onClick.Subscribe([view] { view->OnClickRightArrow(); });
  view->m_Body = map;
}

}  // namespace

void PlaceBarColumns(MainViewController& view, bool oddPage) {
  auto column = [](RectTransform* root, float x) {
    if (root) root->SetAnchoredPosition({x - 80, root->anchoredPosition().y});
  };
  // Odd pages: friends and the collection on the left, the test alone on the right.
  float friends = oddPage ? kOuterSlot : kLoneSlot;
  column(view.friendColumn.get(), friends);
  column(view.testColumn.get(), style::kCanvasWidth - (oddPage ? kLoneSlot : kInnerSlot));
  // The friend hint's tail keeps pointing at the friends button.
  if (view.hint)
    if (auto* hint = dynamic_cast<RectTransform*>(view.hint->transform()))
      hint->SetAnchoredPosition({friends - kHintTailX, hint->anchoredPosition().y});
}

void PlaceAvatarBubbleBeside(RectTransform* bubbleRoot, bool onTheRight) {
  auto* bubble = static_cast<RectTransform*>(bubbleRoot->Find("Bubble"));
  if (!bubble) return;
  float side = onTheRight ? 1.0f : -1.0f;
  bubble->SetAnchoredPosition({side * kAvatarBubbleGap, 0});
  // The tail on the bubble's edge toward the level.
  if (auto* tail = static_cast<RectTransform*>(bubble->Find("Tail"))) {
    float edge = onTheRight ? 0.0f : 1.0f;
    tail->SetAnchors({edge, 0.5f}, {edge, 0.5f});
    tail->SetAnchoredPosition({-side * 14, 0});
  }
}

MainViewController* BuildMainViewController(RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "MainView");
  auto* view = screen->gameObject()->AddComponent<MainViewController>();
  BuildMap(view, screen);
  BuildTopBar(view, screen);
  BuildBottomBar(view, screen);
  BuildHint(view, screen);
  view->slotMachineViewController = BuildSlotMachineViewController(canvas);
  return view;
}

}  // namespace chatgame
