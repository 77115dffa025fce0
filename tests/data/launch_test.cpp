/*
 * Launches levels through GameManager and checks two results: the level data it prepares at once,
 * and the scene that is active after stepping the clock. Scene changes wait behind a fading cover,
 * so the tests step about 0.3 s before reading the scene index. Tests that need a special level
 * row change levelTable before calling Manager().
 */
#include "data/test_launch_request.h"
#include "tests/data/content_fixture.h"

namespace chatgame {
namespace {

class LaunchTest : public testing_support::ContentFixture {
 protected:
  int scene() const { return engine::SceneManager::GetActiveScene().buildIndex(); }
  // A missing canvas counts as not fading, so this can be asked before one is registered.
  bool fading() const {
    auto* canvas = TransitionCanvas::RegisteredInstance();
    return canvas && canvas->isBlockingInput();
  }
};

TEST_F(LaunchTest, AStoryLevelIsPreparedThenFadedInto) {
  GameManager* manager = Manager();
  manager->SetCurrentProgress(3);
  // With progress 3, level 0 resolves to level 3, whose id is "1003".
  manager->StarGameByLevel(0, false);  // 0 means the newest level
  const LevelData* level = manager->CurrentLevelData();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->level, 3);
  EXPECT_EQ(level->id, "1003");
  ASSERT_TRUE(level->stateGraph);
  EXPECT_EQ(level->stateGraph->name(), "Level_1003");
  EXPECT_FALSE(level->isFriendLevel);
  EXPECT_EQ(level->miniGameLevelNumber, 0);
  EXPECT_EQ(manager->prevGameType, GameplayType::Default);
  EXPECT_TRUE(manager->IsPlayingLastLevel());
  StepSeconds(0.5);
  EXPECT_EQ(scene(), 0);  // without loadScene nothing moves

  // Level 2 is behind progress 3, so it no longer counts as the last level.
  manager->StarGameByLevel(2);
  EXPECT_TRUE(fading());
  EXPECT_FALSE(manager->IsPlayingLastLevel());
  StepSeconds(0.2);
  EXPECT_EQ(scene(), 0);  // the cover is not yet full
  StepSeconds(0.1);
  EXPECT_EQ(scene(), int(SceneType::Game));
}

TEST_F(LaunchTest, AMiniGameLevelGoesToItsSceneWhateverLoadSceneSays) {
  // Row 3 is level 4. The id splits as 200, 07, 03: scene 7, mini-game level 3.
  levelTable[3]["ID"] = 2000703;
  GameManager* manager = Manager();
  manager->SetCurrentProgress(4);
  EXPECT_EQ(manager->IsCurrentGameAMiniGame(), std::make_pair(true, 7));
  manager->StarGameByLevel(4, false);
  EXPECT_EQ(manager->CurrentLevelData()->miniGameLevelNumber, 3);
  EXPECT_EQ(manager->CurrentLevelData()->id, "2000703");
  EXPECT_FALSE(manager->CurrentLevelData()->stateGraph);
  StepSeconds(0.3);
  EXPECT_EQ(scene(), int(SceneType::WipeGame));

  // The answer follows progress, not the level last started: level 4 is still loaded, but progress
  // 5 points to an ordinary row.
  manager->SetCurrentProgress(5);
  EXPECT_EQ(manager->IsCurrentGameAMiniGame(), std::make_pair(false, -1));
}

TEST_F(LaunchTest, AShortMiniGameIdIsAContentErrorAndStartsNothing) {
  // After "200" only two digits remain, too few for both scene and level.
  levelTable[3]["ID"] = 20007;
  GameManager* manager = Manager();
  manager->StarGameByLevel(4);
  EXPECT_FALSE(fading());
  EXPECT_TRUE(Logged(problems, "Level 4 has the id 20007, which is not \"200\" + scene + level"));
}

TEST_F(LaunchTest, FriendChatsTestsAndPlainSceneChanges) {
  GameManager* manager = Manager();
  auto graph = Data()->GetFriendDataByID(1)->levelFiles[0];
  manager->StartFriendGame("小雨1", graph, 1);
  const LevelData* level = manager->CurrentLevelData();
  EXPECT_EQ(level->id, "小雨1");
  EXPECT_EQ(level->level, -1);
  EXPECT_EQ(level->friendId, 1);
  EXPECT_TRUE(level->isFriendLevel);
  EXPECT_EQ(level->stateGraph, graph);
  EXPECT_EQ(manager->prevGameType, GameplayType::Friend);
  EXPECT_FALSE(manager->IsPlayingLastLevel());
  StepSeconds(0.3);
  EXPECT_EQ(scene(), int(SceneType::Game));

  // Replay reloads the chat scene at the end of this frame, with no fade, keeping the level.
  StepSeconds(0.3);
  // The cover must be gone first, or the check after Replay could not tell an old fade from a new
  // one.
  ASSERT_FALSE(fading());
  // Replay lands on the same scene index, so only the load counter can show that a reload took
  // place.
  int loads = engine::SceneManager::loadSerial();
  manager->Replay();
  Step();
  EXPECT_FALSE(fading());
  EXPECT_EQ(engine::SceneManager::loadSerial(), loads + 1);
  EXPECT_EQ(scene(), int(SceneType::Game));
  EXPECT_EQ(manager->CurrentLevelData()->id, "小雨1");

  manager->PlayTest("test1", true);
  // A test launch leaves no current level; its id and first-play flag travel in PendingTestLaunch
  // instead, and the analytic key is empty.
  EXPECT_EQ(manager->CurrentLevelData(), nullptr);
  EXPECT_EQ(manager->prevGameType, GameplayType::Test);
  ASSERT_TRUE(PendingTestLaunch());
  EXPECT_EQ(PendingTestLaunch()->id, "test1");
  EXPECT_TRUE(PendingTestLaunch()->isFirstTimePlay);
  EXPECT_EQ(GameManager::GetAnalyticLevelKey(), "");
  StepSeconds(0.3);
  EXPECT_EQ(scene(), int(SceneType::Test));

  manager->BackToMain();
  StepSeconds(0.3);
  EXPECT_EQ(scene(), int(SceneType::Main));
  manager->GoTo(SceneType::DevSelectionScene);
  StepSeconds(0.3);
  EXPECT_EQ(scene(), int(SceneType::DevSelectionScene));
}

}  // namespace
}  // namespace chatgame
