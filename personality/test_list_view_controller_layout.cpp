// The test list's look: a white title bar (back, "性格测试", the charm counter); under it
// the two tabs as one segmented pill and a line of advice; the rows as white cards: a round
// badge, the title with the hot badge, the introduction, and on the right the play button
// or the lock button showing the price (a heart and 100, or a video).
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/chat_look.h"
#include "personality/test_cell_component.h"
#include "personality/test_list_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/pill_look.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

constexpr float kRowWidth = style::kCanvasWidth - 2 * style::kSafeMargin;
// The title spans 40 to 100 from the top and the introduction 112 to 258, which leaves 42 below; a
// taller text box needs a taller row.
constexpr float kRowHeight = 300;
constexpr float kBadge = 128;
constexpr Vec2 kRowButton{248, 112};
constexpr float kTabWidth = 340, kTabHeight = 100;

// The caller still places and sizes the node, so `height` has to match what it ends up with: 112
// for the lock face that fills a 112-high button.
engine::Image* pill(engine::Transform* parent, const char* name, engine::Color colour, float height) {
  auto* image = kit::ImageNode(parent, name, style::kPill, colour);
  pill_look::MakePill(image, height);
  return image;
}

// The lock button's face for one price: an icon on the left, the word in the rest.
engine::GameObject* priceFace(engine::Transform* button, const char* name, const char* icon, engine::Color iconColour,
                              const char* word, engine::Text** label) {
  // Icon and word share one node, so SetLayout shows or hides the whole price through the object
  // returned here.
  auto* face = kit::Node(button, name);
  kit::Fill(face);
  auto* glyph = kit::ImageNode(face, "Icon", icon, iconColour);
  kit::Place(glyph->rectTransform(), {0, 0.5f}, {26, 0}, {56, 56});
  glyph->raycastTarget = false;
  auto* textRect = kit::Node(face, "Value");
  kit::Fill(textRect);
  // The icon ends at 26 + 56 = 82, so the word starts 8 after it; in the 248-wide button it gets
  // 248 - 90 - 22 = 136 and shrinks from 44 down to 30 to fit.
  textRect->SetOffsetMin({90, 0});
  textRect->SetOffsetMax({-22, 0});
  auto* text = ChatText(textRect, word, 44, style::kText);
  text->SetBold(true);
  text->SetBestFit(true);
  text->SetBestFitRange(30, 44);
  if (label) *label = text;
  return face->gameObject();
}

// Builds a row with its fields wired but no test in it: GenerateList instantiates it, then sets
// the texts, the price face, the visible button and the action.
engine::Prefab rowTemplate() {
  return engine::Prefab(
      [](engine::Transform* parent) {
        auto* root = kit::Node(parent, "TestCell");
        root->SetSizeDelta({kRowWidth, kRowHeight});
        // The column controls child heights, so the row's height comes from this preferred value
        // and not from the size set above.
        root->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
        auto* cell = root->gameObject()->AddComponent<TestCellComponent>();
        auto* card = kit::Card(root, "Card", {0, 0});
        kit::Fill(card);

        auto* badge = RoundImage(card, "Badge", kBadge, style::kTestButton);
        kit::Place(badge->rectTransform(), {0, 0.5f}, {40, 0});
        badge->raycastTarget = false;
        auto* glyph = kit::ImageNode(badge->rectTransform(), "Icon", "icon_test", style::kOnPrimaryText);
        kit::Fill(glyph->rectTransform(), 34);
        glyph->raycastTarget = false;
        cell->badge = badge;

        // The text starts after the badge and its gap, 40 + 128 + 32 = 200, and stops 24 before
        // the button, which is 248 wide and 40 from the right edge, so kRowWidth - 512 is left.
        constexpr float textLeft = 40 + kBadge + 32;
        constexpr float textWidth = kRowWidth - textLeft - kRowButton.x - 40 - 24;
        // One line: a long title shrinks rather than wraps, so the introduction keeps its room.
        auto* titleRect = kit::Node(card, "Title");
        kit::Place(titleRect, {0, 1}, {textLeft, -40}, {textWidth, 60});
        auto* title = ChatText(titleRect, "", 44, style::kText, engine::Alignment::MiddleLeft);
        title->SetBold(true);
        title->SetBestFit(true);
        title->SetBestFitRange(32, 44);
        cell->desc = title;
        auto* introRect = kit::Node(card, "Intro");
        kit::Place(introRect, {0, 1}, {textLeft, -112}, {textWidth, 146});
        auto* intro = ChatText(introRect, "", style::kCaptionSize, style::kSecondaryText, engine::Alignment::UpperLeft);
        intro->SetLineSpacing(style::kLineHeight / 1.2f);
        // An introduction too long for its 146-high box is cut there instead of running out over
        // the card's bottom edge.
        intro->SetVerticalOverflow(engine::VerticalOverflow::Truncate);
        cell->introText = intro;

        auto* hot = kit::ImageNode(card, "Hot", "badge_hot");
        kit::Place(hot->rectTransform(), {0, 1}, {18, 18}, {120, 60});
        hot->raycastTarget = false;
        cell->hotImageObj = hot->gameObject();

        engine::Button* play = kit::MakeSfxButton(kit::PrimaryButton(card, "PlayBtn", "开始", kRowButton));
        kit::Place(play->transform(), {1, 0.5f}, {-40, 0});
        kit::BindClick(play, cell, &TestCellComponent::OnClickBtn);
        cell->playBtn = play->gameObject();

        // Same place and size as the play button: GenerateList switches one on and the other off.
        auto* lock = kit::Node(card, "LockingBtn");
        kit::Place(lock, {1, 0.5f}, {-40, 0}, kRowButton);
        auto* face = pill(lock, "Face", style::kCharmPill, kRowButton.y);
        kit::Fill(face->rectTransform());
        lock->gameObject()->AddComponent<engine::CanvasGroup>();  // dims the whole price
        auto* button = lock->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        kit::MakeSfxButton(button);
        kit::BindClick(button, cell, &TestCellComponent::OnClickBtn);
        cell->lockingBtn = lock->gameObject();
        cell->lockingBtnImage = face;
        // This is the face's own sprite, so dimming swaps in the same picture and the look comes
        // from alpha alone: the group's 0.5 times the face's halved alpha leaves the pill at a
        // quarter, the icon and price at half.
        cell->halfTransparencySprite = face->sprite();
        engine::Text* price = nullptr;
        engine::GameObject* charm = priceFace(lock, "Charm", "charm_heart", engine::Color::White(), "100", &price);
        engine::GameObject* video = priceFace(lock, "Video", "icon_video", style::kPrimary, "看视频", nullptr);
        cell->valueText = price;
        // GenerateList passes these exact keys; both faces are active until its SetLayout call
        // picks one.
        cell->layouts = {{"Video", {video}}, {"Charm", {charm}}};
        return root->gameObject();
      },
      "TestCell");
}

// `text` must not be null, as it is written without a check. The caption is added last so that it
// draws over the coloured pill.
engine::Toggle* tab(engine::Transform* bar, const char* name, const char* label, float x, engine::Text** text) {
  auto* root = kit::Node(bar, name);
  kit::Place(root, {0.5f, 0.5f}, {x, 0}, {kTabWidth, kTabHeight});
  // The track's own white: the whole tab takes the tap.
  auto* hit = kit::AddImage(root, style::kPill, style::kTitleBar);
  pill_look::MakePill(hit, kTabHeight);
  auto* on = pill(root, "On", style::kPrimary, kTabHeight);
  kit::Fill(on->rectTransform());
  on->raycastTarget = false;
  auto* toggle = root->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(hit);
  toggle->SetGraphic(on);
  auto* caption = kit::Label(root, "Text", label, 40, style::kText);
  caption->SetBold(true);
  *text = caption;
  return toggle;
}

void tabs(engine::RectTransform* body, TestListViewController* view) {
  auto* bar = kit::Node(body, "Tabs");
  // Two 340-wide tabs centred at -170 and 170 fill -340 to 340; the extra 24 leaves a rim of 12
  // around them.
  kit::Place(bar, {0.5f, 1}, {0, -44}, {2 * kTabWidth + 24, kTabHeight + 24});
  auto* track = pill(bar, "Track", style::kTitleBar, kTabHeight + 24);
  kit::Fill(track->rectTransform());
  track->raycastTarget = false;
  auto* group = bar->gameObject()->AddComponent<engine::ToggleGroup>();
  engine::Text* unlockedText = nullptr;
  engine::Text* lockedText = nullptr;
  engine::Toggle* unlocked = tab(bar, "UnlockedTab", "已解锁", -(kTabWidth / 2), &unlockedText);
  engine::Toggle* locked = tab(bar, "LockedTab", "未解锁", kTabWidth / 2, &lockedText);
  for (engine::Toggle* t : {unlocked, locked}) t->SetGroup(group);
  // Switching tabs can fire both handlers. The bool is ignored because OnToggleValueChange asks
  // the toggle itself and returns for the one that went off, so only the chosen tab rebuilds the
  // rows.
  unlocked->onValueChanged.Subscribe(view, [view, unlocked](bool) { view->OnToggleValueChange(false, unlocked); });
  locked->onValueChanged.Subscribe(view, [view, locked](bool) { view->OnToggleValueChange(true, locked); });
  view->defaultToggle = unlocked;
  view->lockedToggle = locked;
  view->unlockedLabel = unlockedText;
  view->lockedLabel = lockedText;

  auto* tip = kit::Node(body, "Tip");
  kit::Place(tip, {0.5f, 1}, {0, -196}, {kRowWidth, 48});
  view->tipText = ChatText(tip, "", style::kCaptionSize, style::kSecondaryText);
}

void list(engine::RectTransform* body, TestListViewController* view) {
  auto* area = kit::Node(body, "List");
  // Anchored and pivoted at the bottom: when Start sets the height from the body's rect, the top
  // edge moves and the bottom stays put.
  area->SetAnchors({0.5f, 0}, {0.5f, 0});
  area->SetPivot({0.5f, 0});
  area->SetAnchoredPosition({0, 0});
  // The 260 is kTabsHeight in test_list_view_controller.cpp; change both together, since Start
  // replaces this height using that one.
  area->SetSizeDelta({style::kCanvasWidth, style::kCanvasHeight - style::kTitleBarHeight - 260});
  area->gameObject()->AddComponent<engine::RectMask2D>();
  // An invisible sheet behind the rows, added before Content, so a drag that starts in a gap
  // between cards still lands on something inside the scroll area.
  auto* dragArea = kit::Node(area, "DragArea");
  kit::Fill(dragArea);
  kit::AddImage(dragArea, "", engine::Color::Clear());
  dragArea->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* scroll = area->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  auto* content = kit::Node(area, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // The fitter below turns this into the scrolled height: three rows give 16 + 3 * 300 + 2 * 32 +
  // 120 = 1100.
  column->SetPadding({style::kSafeMargin, style::kSafeMargin, 16, 120});
  column->SetSpacing(32);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetViewport(area);
  view->scrollRect = scroll;

  // Beside Content, not in it: GenerateList destroys Content's children at each rebuild, and this
  // view has to outlive them.
  auto* empty = kit::Node(area, "Empty");
  kit::Place(empty, {0.5f, 1}, {0, -200}, {800, 420});
  auto* circle = RoundImage(empty, "Badge", 180, style::kHairline);
  kit::Place(circle->rectTransform(), {0.5f, 1}, {0, 0});
  circle->raycastTarget = false;
  auto* glyph = kit::ImageNode(circle->rectTransform(), "Icon", "icon_test", style::kSecondaryText);
  kit::Fill(glyph->rectTransform(), 42);
  glyph->raycastTarget = false;
  auto* textRect = kit::Node(empty, "Text");
  kit::Place(textRect, {0.5f, 1}, {0, -220}, {800, 160});
  view->emptyText = ChatText(textRect, "", 40, style::kSecondaryText);
  view->emptyView = empty->gameObject();
  empty->gameObject()->SetActive(false);
}

}  // namespace

TestListViewController* BuildTestListView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "TestListView");
  kit::AddImage(screen, "", style::kBackground);
  // Added first because the buttons and tabs bind to it. OnEnable must not run before the fields
  // below are set: without scrollRect it would make no rows, yet still ask for the map to be
  // hidden.
  auto* view = screen->gameObject()->AddComponent<TestListViewController>();

  engine::Text* title = kit::TitleBar(screen, "性格测试");
  // The cast relies on the title label being a direct child of the bar.
  auto* bar = static_cast<engine::RectTransform*>(title->transform()->parent());
  // The demo bot finds this button by the path Top/BackBtn, so renaming it would strand the bot on
  // the list.
  auto* back = kit::MakeSfxButton(kit::IconButton(bar, "BackBtn", "icon_back", 112, style::kText));
  kit::Place(back->transform(), {0, 0.5f}, {24, 0});
  kit::BindClick(back, view, &TestListViewController::OnClickBackBtn);
  CharmView* charm = BuildCharmView(bar, "CharmView");
  kit::Place(charm->transform(), {1, 0.5f}, {-style::kSafeMargin, 0});
  view->m_Top = bar;

  auto* body = kit::Node(screen, "Body");
  body->SetAnchors({0, 1}, {1, 1});
  body->SetPivot({0.5f, 1});
  body->SetAnchoredPosition({0, -style::kTitleBarHeight});
  body->SetSizeDelta({0, style::kCanvasHeight - style::kTitleBarHeight});
  view->m_Body = body;
  tabs(body, view);
  list(body, view);
  // Drawn over the body's top edge (the cards' shadows must not cover the title bar).
  bar->SetAsLastSibling();
  view->cellTemplate = rowTemplate();
  return view;
}

}  // namespace chatgame
