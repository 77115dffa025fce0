// A toggle that shows its state: icon, native size and text colour, its sound and bound
// actions once when first shown and on every change.
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/event_holder.h"
#include "widgets/toggle_handler.h"

#include <gtest/gtest.h>

namespace chatgame::widget_test {
namespace {

// Builds one hidden screen holding a toggle that is on, with a caption, an event holder that
// counts its runs in actions, and the handler under test. The screen stays hidden until a test
// activates it, so the test decides when the first show happens.
class ToggleHandlerTest : public WidgetTest {
 protected:
  void BuildScene(engine::RectTransform* root) override {
    screen = kit::Screen(root, "ToggleScreen");  // hidden, as screens start
    auto* rect = kit::Node(screen, "Toggle");
    kit::Place(rect, {0.5f, 0.5f}, {0, 0}, {50, 50});
    image = rect->gameObject()->AddComponent<engine::Image>();
    toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    // Starts on without raising a change, so the first tap is the one that turns it off.
    toggle->SetIsOnWithoutNotify(true);
    kit::Label(rect, "Caption", "提醒", 40, engine::Color::Black());
    auto* holder = rect->gameObject()->AddComponent<EventHolder>();
    holder->actions.Subscribe([this] { ++actions; });
    handler = rect->gameObject()->AddComponent<ToggleHandler>();
    handler->onIcon = ResourceManager::Instance()->GetSprite("icon_check");
    handler->offIcon = ResourceManager::Instance()->GetSprite("icon_lock");
    handler->onTextColor = engine::Color::Hex(0xFF6F91);
    handler->offTextColor = engine::Color::Hex(0x8E8AA0);
    // "Tick" is one of the clips Boot puts in front as ten silent seconds (22050 * 10 samples at
    // 22050), so its one-shot still counts as playing after a few steps.
    handler->soundClipName = "Tick";
  }

  engine::RectTransform* screen = nullptr;
  engine::Image* image = nullptr;
  engine::Toggle* toggle = nullptr;
  ToggleHandler* handler = nullptr;
  int actions = 0;
};

TEST_F(ToggleHandlerTest, RefreshesOnceWhenFirstShownThenOnEveryChange) {
  game->Step(3);
  EXPECT_EQ(actions, 0) << "nothing while the screen is hidden";
  EXPECT_EQ(oneShots(), 0);

  screen->gameObject()->SetActive(true);
  game->Step();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(oneShots(), 1) << "its sound plays when the screen first shows it, without a touch";
  EXPECT_EQ(image->sprite(), handler->onIcon);
  EXPECT_EQ(image->rectTransform()->sizeDelta(), image->nativeSize()) << "native size of the new sprite";
  auto* caption = toggle->GetComponentInChildren<engine::Text>();
  EXPECT_EQ(caption->color(), handler->onTextColor);
  game->Step(3);
  EXPECT_EQ(actions, 1) << "once, not every frame";

  // The first Tick would still be running here; stopping it makes the 1 expected below the tap's
  // own sound.
  audio()->StopPlayAudio();
  ASSERT_TRUE(ui->Tap("UICanvas/ToggleScreen/Toggle"));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(image->sprite(), handler->offIcon);
  EXPECT_EQ(caption->color(), handler->offTextColor);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(oneShots(), 1);

  // Steps once while hidden, so the second activation is a real hide and show; the count must stay
  // at 2.
  screen->gameObject()->SetActive(false);
  game->Step();
  screen->gameObject()->SetActive(true);
  game->Step(2);
  EXPECT_EQ(actions, 2) << "showing the screen again is not a first show";
}

}  // namespace
}  // namespace chatgame::widget_test
