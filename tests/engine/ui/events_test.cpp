// Touches through the real event system: what gets the tap, and what does not.
#include "engine/core/input.h"
#include "tests/support/ui_fixture.h"

namespace {

using namespace engine;

// One button with its centre at (540, 960). The counter starts at 0 for each test and runs on
// through it, so every expected count includes the taps before it.
class EventsTest : public testing_support::UiFixture {
 protected:
  int clicks = 0;
  void SetUp() override {
    UiFixture::SetUp();
    MakeButton("Button", canvas, {340, 860, 400, 200}, &clicks);
    Step();
  }
};

TEST_F(EventsTest, ATapClicksAndAnOverlayBlocksIt) {
  ASSERT_TRUE(ui->Tap("Canvas/Button"));
  EXPECT_EQ(clicks, 1);

  // A full-screen overlay on a higher canvas takes the touch.
  RectTransform* overlay = ui::CreateCanvas("Overlay", 10);
  // The cover spans the whole 1080 × 1920 area and so lies over the button's centre, where the
  // next taps land.
  RectTransform* cover = Box("Cover", overlay, {0, 0, 1080, 1920}, Color(0, 0, 0, 0.5f));
  Step();
  ui->TapAt(ui->CenterOf("Canvas/Button"));
  EXPECT_EQ(clicks, 1);

  // A group that lets touches through makes the cover transparent to input.
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  ui->TapAt(ui->CenterOf("Canvas/Button"));
  EXPECT_EQ(clicks, 2);

  // So does a graphic that is no raycast target; an inactive cover does not count at all.
  group->blocksRaycasts = true;
  // The group blocks again, so the graphic's own flag is the one thing left that can let this tap
  // through.
  cover->GetComponent<Image>()->raycastTarget = false;
  ui->TapAt(ui->CenterOf("Canvas/Button"));
  EXPECT_EQ(clicks, 3);
  // The flag is restored first; otherwise the fourth click would not show that being inactive is
  // enough.
  cover->GetComponent<Image>()->raycastTarget = true;
  cover->gameObject()->SetActive(false);
  ui->TapAt(ui->CenterOf("Canvas/Button"));
  EXPECT_EQ(clicks, 4);
}

// The boxes overlap at the button's centre, (540, 960), as they span x 300 to 800 and y 800 to
// 1200. Canvas order 5 comes before the fixture's canvas and -5 after it. Inside one canvas the
// later sibling wins, so LaterInCanvas precedes Button.
TEST_F(EventsTest, RaycastListsTopmostFirstByCanvasOrderThenDrawOrder) {
  RectTransform* low = ui::CreateCanvas("Low", -5);
  Box("LowBox", low, {300, 800, 500, 400}, Color::White());
  RectTransform* high = ui::CreateCanvas("High", 5);
  Box("HighBox", high, {300, 800, 500, 400}, Color::White());
  Box("LaterInCanvas", canvas, {300, 800, 500, 400}, Color::White());
  Step();
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(ui->CenterOf("Canvas/Button"), hits);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject->name());
  // The whole list is compared, so an extra hit fails the test as surely as a wrong order.
  EXPECT_EQ(names, (std::vector<std::string>{"HighBox", "LaterInCanvas", "Button", "LowBox"}));
}

TEST_F(EventsTest, NonInteractableGroupsAndASwitchedOffEventSystemStopClicks) {
  auto* group = FindGameObject("Canvas/Button")->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The result of Tap is left unchecked here; what counts is that the counter stays at 0.
  ui->Tap("Canvas/Button");
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  EventSystem::current()->SetEnabled(false);
  ui->Tap("Canvas/Button");
  EXPECT_EQ(clicks, 0);
  // The switched-off system is looked up by type, so turning it on again does not depend on
  // current() still returning it.
  FindObjectOfType<EventSystem>(true)->SetEnabled(true);
  ui->Tap("Canvas/Button");
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ReleasingOutsideThePressedButtonIsNoClick) {
  Vec2 c = ui->CenterOf("Canvas/Button");
  Input::PointerDown(c);
  // The frame between press and release lets the press be handled by itself before the pointer
  // moves away.
  Step();
  // The release is at y = 960 + 600 = 1560, well above the button's top edge at 1060.
  Input::PointerUp({c.x, c.y + 600});
  Step(2);
  EXPECT_EQ(clicks, 0);
}

// A list of buttons in a clipped vertical scroll view.
class ScrollEventsTest : public testing_support::UiFixture {
 protected:
  ScrollRect* scroll = nullptr;
  // The parentheses matter: braces would make a list of the two values 20 and 0 instead of twenty
  // zeros.
  std::vector<int> clicks = std::vector<int>(20, 0);
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* view = Box("View", canvas, {140, 600, 800, 600}, Color::White());
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = ui::CreateUIObject("Content", view);
    // Anchors and pivot on the top edge make the content as wide as the view and let it extend
    // downwards. It is 20 × 150 = 3000 tall in a view of 600, which leaves 2400 to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 20 * 150});
    for (int i = 0; i < 20; ++i) {
      auto* rt = ui::CreateUIObject("Item" + std::to_string(i), content);
      rt->SetAnchors({0, 1}, {1, 1});
      rt->SetPivot({0.5f, 1});
      rt->SetSizeDelta({0, 140});
      // Items sit 150 apart and are 140 tall, leaving gaps of 10. Item 1 has its top 150 below the
      // content's top.
      rt->SetAnchoredPosition({0, -150.0f * i});
      rt->gameObject()->AddComponent<Image>();
      rt->gameObject()->AddComponent<Button>()->onClick.Subscribe([this, i] { ++clicks[size_t(i)]; });
    }
    scroll->SetContent(content);
    Step();
  }
};

TEST_F(ScrollEventsTest, AButtonOutsideTheViewportGetsNoTap) {
  // Item 10 lies below the viewport: touching where it would be hits nothing in the list.
  Vec2 hidden = ui->CenterOf("Canvas/View/Content/Item10");
  // The view spans y 600 to 1200. Item 10 has its centre at 1200 - 1500 - 70 = -370, so this
  // checks the setup before the tap is judged.
  ASSERT_LT(hidden.y, 600);
  ui->TapAt(hidden);
  EXPECT_EQ(clicks[10], 0);
  EXPECT_FALSE(ui->IsVisible("Canvas/View/Content/Item10") && hidden.y > 600);
  // Item 1 has its centre at 1200 - 150 - 70 = 980, inside the view. Its click shows that the list
  // does take taps.
  ui->TapAt(ui->CenterOf("Canvas/View/Content/Item1"));
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScrollEventsTest, ADragThatStartsOnAButtonScrollsAndCancelsTheClick) {
  int began = 0, ended = 0;
  scroll->onBeginDrag.Subscribe([&](const PointerEventData&) { ++began; });
  scroll->onEndDrag.Subscribe([&](const PointerEventData&) { ++ended; });
  float before = scroll->verticalNormalizedPosition();
  EXPECT_FLOAT_EQ(before, 1);
  // Dragging up by 300 pulls the content up, so the normalised position falls from 1 towards 0.
  ui->Drag("Canvas/View/Content/Item1", {0, 300});
  EXPECT_EQ(clicks[1], 0);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
  // Inertia carries it on, then it stops inside the bounds.
  float released = scroll->verticalNormalizedPosition();
  Step(120);
  float settled = scroll->verticalNormalizedPosition();
  // Strictly less: the list must have moved on after the release, with no further input.
  EXPECT_LT(settled, released);
  EXPECT_GE(settled, 0);
  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity(), Vec2());
}

}  // namespace
