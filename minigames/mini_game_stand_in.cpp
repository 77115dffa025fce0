/*
 * Stops the game as soon as it starts, naming the scene number parsed from the level's id, or
 * "(unknown)" without a level or a readable id.
 */
#include "minigames/mini_game_stand_in.h"

#include "data/game_manager.h"
#include "data/level_id.h"

#include <string>

namespace chatgame {

void MiniGameStandIn::Start() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  auto id = level ? ParseMiniGameId(level->id) : std::nullopt;
  std::string scene = id ? std::to_string(id->scene) : std::string("(unknown)");
  StopBrokenMiniGame("this build has no game for its scene " + scene + " yet");
}

}  // namespace chatgame
