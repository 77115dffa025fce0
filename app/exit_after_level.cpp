/*
 * Checks at the end of a frame whether the run is done, and then requests a quit with code 0.
 */
#include "app/exit_after_level.h"

#include "base/scene_type.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace chatgame {

bool IsPastLevel(int last) {
  if (engine::SceneManager::GetActiveScene().buildIndex() != int(SceneType::Main)) return false;
  GameManager* game = GameManager::Instance();
  // With last = 5, progress 6 is enough; at progress 5 the story must be completed and have at
  // most 5 levels.
  if (game->CurrentProgress() > last) return true;
  return game->IsStoryCompleted() && last >= DataManager::Instance()->LevelCount();
}

void InstallExitAfterLevel(int last) {
  engine::Engine::Instance().AddSystem(engine::FramePhase::EndOfFrame, "exit-after-level", [last] {
    if (IsPastLevel(last)) engine::Engine::Instance().RequestQuit(0);
  });
}

}  // namespace chatgame
