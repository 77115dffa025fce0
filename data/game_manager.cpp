#include "data/game_manager.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace chatgame {

void GameManager::Awake() {
  Singleton::Awake();
  engine::DontDestroyOnLoad(gameObject());
}

int GameManager::CurrentProgress() const { return engine::Settings().GetInt("CurrentProgress"); }
void GameManager::SetCurrentProgress(int value) { engine::Settings().SetInt("CurrentProgress", value); }

void GameManager::StarGameByLevel(int level, bool loadScene) {
  engine::log::Info("StarGameByLevel {} (loadScene {})", level, loadScene);
}

}  // namespace chatgame
