#include "base/scene_type.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "tests/support/game_harness.h"
#include "widgets/transition_canvas.h"

#include <gtest/gtest.h>

namespace {

// A returning player (progress 2) goes to the map, but only after the loading scene has
// been shown for its minimum time and the fade has covered the screen.
TEST(LoadingScene, StaysAtLeastItsMinimumTimeThenFadesToTheMap) {
  testing_support::HarnessOptions options;
  options.beforeBoot = [] { engine::Settings().SetInt("CurrentProgress", 2); };
  testing_support::GameHarness game(options);
  EXPECT_EQ(game.activeSceneIndex(), int(chatgame::SceneType::Intro));
  game.StepSeconds(1.6);
  EXPECT_EQ(game.activeSceneIndex(), int(chatgame::SceneType::Intro));
  bool switched = game.StepUntil([&] { return game.activeSceneIndex() == int(chatgame::SceneType::Main); }, 1.0);
  EXPECT_TRUE(switched);
  // 0.1 s wait + 1.5 s + 0.1 s + the fade's first 0.225 s.
  EXPECT_GE(engine::Time::time(), 1.9f);
  EXPECT_LE(engine::Time::time(), 2.05f);
  EXPECT_TRUE(chatgame::TransitionCanvas::Instance()->isBlockingInput());  // still fading out
  game.StepSeconds(0.3);
  EXPECT_FALSE(chatgame::TransitionCanvas::Instance()->isBlockingInput());
}

}  // namespace
