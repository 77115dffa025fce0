// GameManager: the launch operations. Every scene change but Replay goes through the
// 0.3 s screen fade, whose midpoint loads the scene.
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/game_manager_links.h"
#include "data/level_id.h"
#include "data/test_launch_request.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace chatgame {

// Hands the load to the fade link when one is set, else loads at once. The lambda captures the
// index by value because the fade may run it after this call has returned.
void GameManager::TransitionTo(int sceneIndex) {
  auto loadScene = [sceneIndex] { engine::SceneManager::LoadScene(sceneIndex); };
  if (auto& fade = GameManagerLinks::Get().playSceneFade) fade(loadScene);
  else loadScene();
}

// Level 0 means the newest level: with a stored progress of 7, the default call plays level 7. The
// level data is put in place before the scene change, so the new scene can find it.
void GameManager::StarGameByLevel(int level, bool loadScene) {
  prevGameType = GameplayType::Default;
  if (level == 0) level = CurrentProgress();
  DataManager* data = DataManager::Instance();
  int id = data->GetLevelIdByLevelNumber(level);
  std::string idText = std::to_string(id);

  LevelData next;
  next.level = level;
  next.id = idText;
  next.stateGraph = data->GetLevelFileById(id);
  m_CurrentLevelData = std::move(next);

  if (IsMiniGameId(idText)) {
    std::optional<MiniGameLevelId> miniGame = ParseMiniGameId(idText);
    if (!miniGame) {
      engine::log::Error("Level {} has the id {}, which is not \"200\" + scene + level; it is not started", level, idText);
      return;
    }
    m_CurrentLevelData->miniGameLevelNumber = miniGame->level;
    int scene = miniGame->scene;
    if (!engine::SceneManager::IsRegistered(scene)) {
      // Still a way on and back: the stand-in says the game is missing.
      engine::log::Error("Level {} (id {}) is played in scene {}, which this build does not have", level, idText, scene);
      // Only the scene is swapped; the current level data stays that of the level asked for.
      scene = kMiniGameStandInScene;
    }
    TransitionTo(scene);  // whatever loadScene says
    return;
  }
  if (!loadScene) return;  // the caller loads the scene itself
  TransitionTo(int(SceneType::Game));
}

// Level -1 matches no map progress, which starts at 1, so a win moves the friend's series on and
// RunWinRules stops there.
void GameManager::StartFriendGame(const std::string& levelId, std::shared_ptr<StateGraph> stateGraph, int friendId) {
  prevGameType = GameplayType::Friend;
  LevelData next;
  next.id = levelId;
  next.level = -1;
  next.friendId = friendId;
  next.isFriendLevel = true;
  next.stateGraph = std::move(stateGraph);
  m_CurrentLevelData = std::move(next);
  TransitionTo(int(SceneType::Game));
}

void GameManager::PlayTest(const std::string& Id, bool isFirstTimePlay) {
  prevGameType = GameplayType::Test;
  // With no current level, win rules applied during a test earn nothing.
  m_CurrentLevelData.reset();
  PendingTestLaunch() = TestLaunchRequest{Id, isFirstTimePlay};
  if (auto& load = GameManagerLinks::Get().loadTestFile) load(Id, isFirstTimePlay);
  TransitionTo(int(SceneType::Test));
}

void GameManager::GoTo(SceneType sceneType) { TransitionTo(int(sceneType)); }

void GameManager::BackToMain() { TransitionTo(int(SceneType::Main)); }

// Leaves m_CurrentLevelData and prevGameType as they are, so the same level starts again.
void GameManager::Replay() { engine::SceneManager::LoadScene(int(SceneType::Game)); }

// Judges the level at the stored progress, not the one held in m_CurrentLevelData.
std::pair<bool, int> GameManager::IsCurrentGameAMiniGame() const {
  std::string idText = std::to_string(DataManager::Instance()->GetLevelIdByLevelNumber(CurrentProgress()));
  // Parsing comes first, so the check below sees only ids that failed it: an ill-formed mini-game
  // id is logged and counts as no mini-game.
  if (auto miniGame = ParseMiniGameId(idText)) return {true, miniGame->scene};
  if (IsMiniGameId(idText)) engine::log::Error("Level id {} is not \"200\" + scene + level", idText);
  return {false, -1};
}

}  // namespace chatgame
