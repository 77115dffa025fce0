// A small scene for the tests of the common screens (toast, alert) and the view stack: the
// scene canvas, one plain screen with a button under where alerts appear, and the common
// screens. Booted in the real game.
#pragma once

#include "base/view_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"
#include "widgets/common_screens.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame::testing_scene {

constexpr int kScreensScene = 60;

// Taps that reach the screen below the overlays.
inline int& behindClicks() {
  static int clicks = 0;
  return clicks;
}

// A plain screen the view stack can push.
struct SampleViewController : ViewController {};

inline void BuildScreensScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* home = kit::Node(canvas, "HomeView");
  kit::Fill(home);
  kit::TitleBar(home, "聊天");
  auto* hint = kit::Label(home, "Hint", "今天也要开心哦", style::kBubbleTextSize, style::kSecondaryText);
  hint->rectTransform()->SetAnchoredPosition({0, 300});
  engine::Button* behind = kit::PrimaryButton(home, "BehindBtn", "开始", {560, 150});
  behind->onClick.Subscribe([] { ++behindClicks(); });
  engine::RectTransform* sample = kit::Screen(canvas, "SampleView");
  kit::AddImage(sample, "", style::kBackground);
  kit::TitleBar(sample, "样例");
  sample->gameObject()->AddComponent<SampleViewController>();
  AddCommonScreens(canvas);
}

inline testing_support::HarnessOptions ScreensSceneOptions() {
  engine::SceneManager::Register(kScreensScene, "AppScreensTest", BuildScreensScene);
  behindClicks() = 0;
  testing_support::HarnessOptions options;
  options.startScene = kScreensScene;
  return options;
}

}  // namespace chatgame::testing_scene
