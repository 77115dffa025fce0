/*
 * Drives the stack of screens on a real canvas: pushing, popping and opening, fitting a screen
 * into the safe area, the fade between screens and the back key. The fixture builds four hidden
 * screens under one tagged canvas; the tests then act mostly through static calls and read the
 * outcome from a screen's active flag and from the manager's current view and list. Layout and
 * fade results are read after stepped frames, while pushes and pops are checked straight away.
 */
#include "base/back_key.h"
#include "base/view_manager.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_fixture.h"
#include "widgets/transition_canvas.h"

namespace chatgame {
namespace {

struct ScreenA : ViewController {};
struct ScreenB : ViewController {};
struct GameLike : ViewController {};
// Derives from GameLike so that a lookup which accepted subclasses could return dev for GameLike;
// dev is also created first and so would be met first.
struct DevLike : GameLike {};

class ViewManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ui::CreateEventSystem();
    canvas = engine::ui::CreateCanvas("UICanvas");
    canvas->gameObject()->SetTag("UICanvas");
    a = Screen<ScreenA>("A");
    b = Screen<ScreenB>("B");
    dev = Screen<DevLike>("Dev");
    game = Screen<GameLike>("Game");
  }
  template <class T>
  T* Screen(const char* name) {
    auto* rect = engine::ui::CreateUIObject(name, canvas);
    rect->Stretch();
    rect->gameObject()->SetActive(false);
    return rect->gameObject()->AddComponent<T>();
  }
  bool shown(ViewController* v) const { return v->gameObject()->activeSelf(); }
  engine::RectTransform* canvas = nullptr;
  ScreenA* a = nullptr;
  ScreenB* b = nullptr;
  DevLike* dev = nullptr;
  GameLike* game = nullptr;
};

TEST_F(ViewManagerTest, PushPopAndOpen) {
  ViewManager::Push<ScreenA>();
  ViewManager::Push<ScreenB>();
  ViewManager::Pop();
  EXPECT_FALSE(shown(b));
  EXPECT_TRUE(shown(a));
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), a);
  ViewManager::Pop();
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), nullptr);
  EXPECT_TRUE(ViewManager::Instance()->m_Queue.empty());

  ViewManager::Open<ScreenA>();  // no current screen: shown
  ViewManager::Open<ScreenB>();  // waits hidden in the list
  EXPECT_TRUE(shown(a));
  EXPECT_FALSE(shown(b));
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), a);
  // Both count in the list: A as the current view and B still waiting.
  EXPECT_EQ(ViewManager::Instance()->m_Queue.size(), 2u);
}

TEST_F(ViewManagerTest, LookupIsByExactClass) {
  EXPECT_EQ(ViewManager::GetViewController<GameLike>(), game);
  EXPECT_EQ(ViewManager::GetViewController<DevLike>(), dev);
}

TEST_F(ViewManagerTest, BodyFitsBetweenTheBars) {
  auto* top = engine::ui::CreateUIObject("Top", a->transform());
  top->SetAnchors({0, 1}, {1, 1});
  top->SetPivot({0.5f, 0});
  top->SetSizeDelta({0, 160});
  top->SetAnchoredPosition({0, -160});
  auto* bottom = engine::ui::CreateUIObject("Bottom", a->transform());
  bottom->SetAnchors({0, 0}, {1, 0});
  bottom->SetPivot({0.5f, 0});
  bottom->SetSizeDelta({0, 240});
  auto* body = engine::ui::CreateUIObject("Body", a->transform());
  body->SetAnchors({0, 1}, {1, 1});
  body->SetPivot({0.5f, 1});
  a->m_Top = top;
  a->m_Bottom = bottom;
  a->m_Body = body;
  // A phone with a notch (60 px) and a home bar (30 px) on a 1080 x 1920 display.
  engine::Screen::SetSafeArea({0, 30, 1080, 1830});
  ViewManager::Push<ScreenA>();
  Step();
  // The notch is 1920 - 30 - 1830 = 60, so the top bar moves from -160 to -220. The bottom bar
  // rises by the 30 of the home bar, and the body takes the 1430 left between them.
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, -220);
  EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, 30);
  EXPECT_FLOAT_EQ(body->anchoredPosition().y, -220);
  EXPECT_FLOAT_EQ(body->rect().height, 1920 - 220 - 30 - 240);
  // The safe area is static state, so it is reset for the tests that follow.
  engine::Screen::SetSafeArea({});
}

TEST_F(ViewManagerTest, FadeClosesAtItsMidpointAndBlocksInputThroughout) {
  engine::prefabs::Register("Prefabs/TransitionCanvas", TransitionCanvas::BuildTemplate);
  auto* button = engine::ui::CreateUIObject("Button", canvas);
  button->SetSizeDelta({400, 200});
  button->gameObject()->AddComponent<engine::Image>();
  auto* fade = TransitionCanvas::Instance();
  double closedAt = -1, completedAt = -1;
  double start = engine::Time::timeAsDouble();
  fade->Play([&] { closedAt = engine::Time::timeAsDouble() - start; },
             [&] { completedAt = engine::Time::timeAsDouble() - start; });
  auto topHit = [&] {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(engine::ui::ScreenCenter(button), hits);
    return hits.empty() ? std::string() : hits.front().gameObject->name();
  };
  for (int frame = 1; frame <= 30; ++frame) {
    Step();
    // Once completion was reported the cover may be gone, so the check no longer applies from that
    // frame on.
    if (completedAt < 0) {
      EXPECT_EQ(topHit(), "Cover") << "frame " << frame;
    }
  }
  // The callback runs on the first frame at or past its time: 0.225 s is 13.5 frames, so the
  // midpoint falls on frame 14 at about 0.233 s, within the one-frame tolerance.
  EXPECT_NEAR(closedAt, 0.225, 1.0 / 60);
  EXPECT_GE(closedAt, 0.225);
  EXPECT_NEAR(completedAt, 0.45, 1.0 / 60);
  EXPECT_EQ(topHit(), "Button");
  EXPECT_FALSE(fade->isBlockingInput());
  EXPECT_FLOAT_EQ(fade->alpha(), 0);
}

// A screen with its own back (a chat, the map): counts the presses it took.
struct Leaving : ViewController {
  int backs = 0;
  // Returning true marks the press as handled, so the screen stays shown instead of being popped
  // or hidden.
  bool OnBack() override {
    ++backs;
    return true;
  }
};

TEST_F(ViewManagerTest, BackClosesTheTopmostScreenAndTheBaseScreenPasses) {
  ViewManager::Push<ScreenA>();
  ViewManager::Push<ScreenB>();
  EXPECT_TRUE(back_key::Press());  // B over A: popped
  EXPECT_FALSE(shown(b));
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), a);
  EXPECT_FALSE(back_key::Press());  // A is the scene's base: nowhere to go back to
  EXPECT_TRUE(shown(a));

  // Shown by hand over A (not through the stack): hidden, the stack untouched.
  game->gameObject()->SetActive(true);
  EXPECT_TRUE(back_key::Press());
  EXPECT_FALSE(shown(game));
  // The one entry is still A, since the screen shown by hand never entered the list.
  EXPECT_EQ(ViewManager::Instance()->m_Queue.size(), 1u);
}

TEST_F(ViewManagerTest, BackGoesToOverlaysFirstThenToTheScreenDrawnOnTop) {
  auto* below = Screen<Leaving>("Below");
  auto* above = Screen<Leaving>("Above");
  below->gameObject()->SetActive(true);
  above->gameObject()->SetActive(true);
  // A later canvas pass lies over an earlier one, whatever the hierarchy says.
  auto* layer = above->gameObject()->AddComponent<engine::Canvas>();
  layer->SetOverrideSorting(true);
  layer->SetSortingOrder(10);
  // First sibling means drawn first and so lowest by hierarchy; only the sorting order of 10 puts
  // this screen on top.
  above->transform()->SetAsFirstSibling();
  Step();
  ASSERT_EQ(back_key::ShownScreens().front(), above);
  EXPECT_TRUE(back_key::Press());
  EXPECT_EQ(above->backs, 1);
  EXPECT_EQ(below->backs, 0);

  bool covering = true;
  // The overlay is asked again at the next press, so flipping the flag is enough to let that press
  // through. The callback refers to a local, hence the removal below.
  int overlay = back_key::AddOverlay([&] { return covering; });
  EXPECT_TRUE(back_key::Press());
  EXPECT_EQ(above->backs, 1);  // swallowed by the overlay
  covering = false;
  EXPECT_TRUE(back_key::Press());
  EXPECT_EQ(above->backs, 2);
  back_key::RemoveOverlay(overlay);

  engine::EventSystem::current()->SetEnabled(false);  // input switched off: nobody hears it
  EXPECT_TRUE(back_key::Press());
  EXPECT_EQ(above->backs, 2);
}

}  // namespace
}  // namespace chatgame
