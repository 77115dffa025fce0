// The toast in the real game: fade in, stay, fade out; taps while shown and while fading
// out; a second toast over the first.
#include "widgets/toast_view_controller.h"

#include "base/view_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "tests/support/ui_driver.h"
#include "tests/widgets/common_screens_scene.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

constexpr double kFrame = 1.0 / 60;

class ToastTest : public ::testing::Test {
 protected:
  ToastViewController* toast() const { return ViewManager::GetViewController<ToastViewController>(); }
  bool shown() const { return game.IsActive("ToastView"); }
  float alpha() const { return toast()->m_CanvasGroup->alpha; }
  double now() const { return engine::Time::timeAsDouble(); }
  // Steps until the toast is hidden; returns the game time it took from `since`.
  double StepUntilHidden(double since) {
    EXPECT_TRUE(game.StepUntil([&] { return !shown(); }, 5));
    return now() - since;
  }

  testing_support::GameHarness game{testing_scene::ScreensSceneOptions()};
  testing_support::UiDriver ui;
};

TEST_F(ToastTest, FadesInStaysAndFadesOutInTheLowerThird) {
  ASSERT_NE(toast(), nullptr);
  EXPECT_FALSE(game.Logged(" is null"));  // the pill sprite was found while the scene was built
  EXPECT_FALSE(shown());
  double start = now();
  ToastViewController::ShowWithText("关卡未解锁");
  EXPECT_TRUE(shown());
  EXPECT_EQ(toast()->transform()->GetSiblingIndex(), int(toast()->transform()->parent()->childCount()) - 1);
  EXPECT_FLOAT_EQ(alpha(), 0);
  game.StepSeconds(0.1 + kFrame);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(ui.TextOf("UICanvas/ToastView/Pill"), "关卡未解锁");
  auto* pill = static_cast<engine::RectTransform*>(game.Find("UICanvas/ToastView/Pill")->transform());
  EXPECT_LT(pill->worldBounds().center().y, 1920 / 2.0f);  // lower half, clear of the bottom bar
  EXPECT_GT(pill->worldBounds().yMin(), 300);
  ui.Screenshot("toast_short");
  EXPECT_NEAR(StepUntilHidden(start), 1.5 + 0.1, 3 * kFrame);
}

TEST_F(ToastTest, ALongMessageWrapsInsideACappedPill) {
  ToastViewController::ShowWithText("魅力值不够。快去游戏中获取吧。完成更多关卡就能获得更多的魅力值，还可以观看视频翻倍领取。");
  game.StepSeconds(0.2);
  auto* pill = static_cast<engine::RectTransform*>(game.Find("UICanvas/ToastView/Pill")->transform());
  EXPECT_FLOAT_EQ(pill->rect().width, 920);
  engine::Text* text = toast()->text.get();
  EXPECT_GT(text->lineCount(), 1);
  EXPECT_TRUE(text->fitsRect());
  ui.Screenshot("toast_long");
}

TEST_F(ToastTest, ATapWhileShownHidesAtOnceAndTheScheduledHideNoLongerRuns) {
  ToastViewController::ShowWithText("设置成功");
  game.StepSeconds(0.5);
  double tapped = now();
  ASSERT_TRUE(ui.Tap("UICanvas/ToastView/Pill"));
  EXPECT_LT(StepUntilHidden(tapped), 0.2);

  // Shown again before the first toast's hide was due: that hide must not cut it short.
  double second = now();
  ToastViewController::ShowWithText("头像已保存进相册");
  game.StepSeconds(1.2);
  EXPECT_TRUE(shown());
  EXPECT_NEAR(StepUntilHidden(second), 1.5 + 0.1, 3 * kFrame);
}

TEST_F(ToastTest, ATapDuringTheFadeOutDoesNothingMore) {
  double start = now();
  ToastViewController::ShowWithText("默认壁纸无法保存哦");
  ASSERT_TRUE(game.StepUntil([&] { return engine::tweens::IsTweening(toast()->HideTweenId()); }, 3));
  ASSERT_TRUE(ui.Tap("UICanvas/ToastView/Pill"));  // press and release inside the 0.1 s fade
  // A restarted fade would end a tap later than the scheduled one.
  EXPECT_NEAR(StepUntilHidden(start), 1.5 + 0.1, 3 * kFrame);
}

TEST_F(ToastTest, ASecondShowRestartsTheFadeInAndTheEarlierHideStillRuns) {
  double start = now();
  ToastViewController::ShowWithText("魅力值不足");
  game.StepSeconds(1.0);
  ToastViewController::ShowWithText("关卡未解锁");
  EXPECT_FLOAT_EQ(alpha(), 0);
  game.Step();
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 0.5f);
  EXPECT_EQ(toast()->text->text(), "关卡未解锁");
  // The first toast's hide, 1.5 s after it was shown, hides the second one too.
  EXPECT_NEAR(StepUntilHidden(start), 1.5 + 0.1, 3 * kFrame);
  game.StepSeconds(1.5);  // the second hide finds nothing to do
  EXPECT_FALSE(shown());
}

TEST_F(ToastTest, AToastShownDuringTheFadeOutStaysForItsOwnSpan) {
  ToastViewController::ShowWithText("设置成功");
  ASSERT_TRUE(game.StepUntil([&] { return engine::tweens::IsTweening(toast()->HideTweenId()); }, 3));
  game.Step(2);
  double second = now();
  ToastViewController::ShowWithText("壁纸已保存进相册");
  game.StepSeconds(0.5);
  EXPECT_TRUE(shown());
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_NEAR(StepUntilHidden(second), 1.5 + 0.1, 3 * kFrame);
}

TEST_F(ToastTest, ASceneWithoutAToastLogsInsteadOfShowing) {
  game.ClearLog();
  engine::Destroy(toast()->gameObject());
  game.Step();
  ViewManager::Instance()->Gather();
  ToastViewController::ShowWithText("关卡未解锁");
  EXPECT_TRUE(game.Logged("No toast screen in this scene, toast not shown: 关卡未解锁"));
}

}  // namespace
}  // namespace chatgame
