/*
 * Boots the whole game once per stored progress and looks at it twice: after one frame, when the
 * level must be prepared while the intro scene is still active and input is free, and again once
 * that scene is left, which must happen within 3 s.
 */
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/storage/settings_store.h"
#include "tests/support/game_harness.h"
#include "widgets/transition_canvas.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

// A new player (stored progress 0 or 1) goes straight into level 1, prepared before any
// fade; everybody else goes to the map.
TEST(LoadingChoice, NewPlayersStartLevelOneOthersTheMap) {
  struct Case {
    int progress;
    SceneType target;
    // Players bound for the map still have level data, with level -1.
    int preparedLevel;
  } cases[] = {{0, SceneType::Game, 1}, {1, SceneType::Game, 1}, {2, SceneType::Main, -1}, {7, SceneType::Main, -1}};
  for (const Case& c : cases) {
    testing_support::HarnessOptions options;
    options.beforeBoot = [&c] {
      // Progress 0 is not stored, so that case boots without the key; the manager then has to
      // report 1.
      if (c.progress) engine::Settings().SetInt("CurrentProgress", c.progress);
    };
    testing_support::GameHarness game(options);
    game.Step();
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager->CurrentLevelData(), nullptr);
    EXPECT_EQ(manager->CurrentLevelData()->level, c.preparedLevel) << c.progress;
    EXPECT_FALSE(TransitionCanvas::Instance()->isBlockingInput()) << "StarGameByLevel must not fade here";
    EXPECT_EQ(game.activeSceneIndex(), int(SceneType::Intro));
    EXPECT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() != int(SceneType::Intro); }, 3.0));
    EXPECT_EQ(game.activeSceneIndex(), int(c.target)) << c.progress;
    EXPECT_EQ(manager->CurrentProgress(), c.progress ? c.progress : 1);
  }
}

}  // namespace
}  // namespace chatgame
