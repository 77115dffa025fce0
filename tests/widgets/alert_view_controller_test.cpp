// The yes/no alert in the real game: built from its template on first use and reused,
// each button running and clearing only its own callback.
#include "widgets/alert_view_controller.h"

#include "base/autoplay.h"
#include "base/view_controller.h"
#include "engine/core/scene.h"
#include "tests/support/ui_driver.h"
#include "tests/widgets/common_screens_scene.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

// Drives the alert by taps in a running game and checks what is shown, how many alerts the canvas
// holds, and which callbacks ran. Tests open it through the static ShowWithText, set callbacks on
// the controller it returns, then tap the buttons by name. The controller is reused within a
// scene, so a callback that has not run stays set for the next question; several tests depend on
// that. Each test has its own game and driver.
class AlertTest : public ::testing::Test {
 protected:
  bool shown() const { return game.IsActive("AlertView"); }
  int alertsUnderCanvas() const {
    int n = 0;
    // Only direct children of the canvas are counted, so an alert built elsewhere would not show
    // up here.
    for (auto& child : ViewController::GetUICanvas()->gameObject()->children())
      n += child->GetComponent<AlertViewController>() != nullptr;
    return n;
  }

  // Declared before the driver, so the game is constructed first and destroyed last.
  testing_support::GameHarness game{testing_scene::ScreensSceneOptions()};
  testing_support::UiDriver ui;
};

TEST_F(AlertTest, BuiltFromItsTemplateUnderTheCanvasOnFirstUseAndReused) {
  EXPECT_EQ(alertsUnderCanvas(), 0);
  AlertViewController* alert = AlertViewController::ShowWithText("是否确认解锁");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->transform()->parent(), ViewController::GetUICanvas());
  EXPECT_EQ(alert->transform()->GetSiblingIndex(), alert->transform()->parent()->childCount() - 1);
  game.Step(2);
  EXPECT_TRUE(ui.IsVisible("UICanvas/AlertView/Card"));
  EXPECT_EQ(ui.TextOf("UICanvas/AlertView/Card/TextText"), "是否确认解锁");
  EXPECT_EQ(ui.TextOf("YesBtn"), "确定");
  EXPECT_EQ(ui.TextOf("NoBtn"), "取消");
  ui.Screenshot("alert");

  // The mask keeps touches from the screen below.
  ui.TapAt(ui.CenterOf("BehindBtn"));
  EXPECT_EQ(testing_scene::behindClicks(), 0);
  EXPECT_TRUE(shown());

  ASSERT_TRUE(ui.Tap("NoBtn"));
  EXPECT_FALSE(shown());
  // The hidden alert comes back as the same object with new text, not as a second one beside it.
  EXPECT_EQ(AlertViewController::ShowWithText("再确认一次"), alert);
  EXPECT_EQ(alertsUnderCanvas(), 1);
  EXPECT_EQ(ui.TextOf("TextText"), "再确认一次");

  // A new scene has no alert: the next question builds one there.
  engine::Ref<AlertViewController> old(alert);
  engine::SceneManager::LoadScene(testing_scene::kScreensScene);
  game.Step();
  // The scene change destroys the alert, so from here the raw pointer must not be used; the Ref
  // reads as empty instead. ShowWithText must likewise notice that its alert is gone and build a
  // new one.
  EXPECT_FALSE(old);
  AlertViewController* fresh = AlertViewController::ShowWithText("是否确认解锁");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(alertsUnderCanvas(), 1);
  EXPECT_EQ(fresh->transform()->parent(), ViewController::GetUICanvas());
}

TEST_F(AlertTest, EachButtonRunsItsOwnCallbackOnceAndLeavesTheOtherSet) {
  int yes1 = 0, no1 = 0, yes2 = 0;
  AlertViewController* alert = AlertViewController::ShowWithText("是否确认解锁");
  alert->onClickYesCallback = [&] { ++yes1; };
  alert->onClickNoCallback = [&] { ++no1; };
  ASSERT_TRUE(ui.Tap("YesBtn"));
  EXPECT_EQ(yes1, 1);
  EXPECT_FALSE(shown());
  // Tapping one button must not clear the other's callback.
  EXPECT_TRUE(bool(alert->onClickNoCallback));  // never used: still set

  // A later caller sets only a yes callback; "no" runs what the first caller left.
  AlertViewController::ShowWithText("是否确认解锁")->onClickYesCallback = [&] { ++yes2; };
  ASSERT_TRUE(ui.Tap("NoBtn"));
  EXPECT_EQ(no1, 1);
  EXPECT_EQ(yes2, 0);
  EXPECT_FALSE(bool(alert->onClickNoCallback));

  // No callback is set this time, so the first "yes" runs the one left by the second caller and
  // yes2 becomes 1. It is cleared by that run, so the next "yes" finds nothing and the totals stay
  // at one each.
  AlertViewController::ShowWithText("是否确认解锁");
  ASSERT_TRUE(ui.Tap("YesBtn"));
  AlertViewController::ShowWithText("是否确认解锁");
  ASSERT_TRUE(ui.Tap("YesBtn"));
  ASSERT_TRUE(ui.Tap("NoBtn") || !shown());
  EXPECT_EQ(yes1, 1);
  EXPECT_EQ(yes2, 1);
  EXPECT_EQ(no1, 1);
}

TEST_F(AlertTest, AYesCallbackThatAsksAgainKeepsTheCallbacksItSet) {
  int second = 0;
  AlertViewController* alert = AlertViewController::ShowWithText("是否确认解锁");
  // The callback reopens the same alert and stores a new "yes" callback while the first is still
  // running. The controller therefore has to hide itself and clear the old callback before calling
  // it; doing either afterwards would close the second question or wipe its callback.
  alert->onClickYesCallback = [&] {
    AlertViewController::ShowWithText("真的要解锁吗")->onClickYesCallback = [&] { ++second; };
  };
  ASSERT_TRUE(ui.Tap("YesBtn"));
  EXPECT_TRUE(shown());
  EXPECT_EQ(ui.TextOf("TextText"), "真的要解锁吗");
  ASSERT_TRUE(ui.Tap("YesBtn"));
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(shown());
}

TEST_F(AlertTest, TheDemoBotAnswersAnAlertBeforeTouchingTheScreenBelow) {
  int yes = 0;
  // This bot step taps the button under the alert, so it competes with the alert for the bot's
  // taps.
  Autoplay::Register("tapper-below", [](Autoplay::Context& bot) { bot.Tap(engine::FindGameObject("BehindBtn")); });
  Autoplay::Start(0, false);
  AlertViewController::ShowWithText("是否确认解锁")->onClickYesCallback = [&] { ++yes; };
  game.StepSeconds(1);
  // The name is registered again with a step that does nothing, so the tapping one is not left
  // behind for later tests in this process.
  Autoplay::Register("tapper-below", [](Autoplay::Context&) {});
  Autoplay::Stop();
  // The bot answers with "yes", and only once: the alert must be closed by the end of the second.
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace chatgame
