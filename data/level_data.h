// The level being played: a map level (story or mini-game) or a friend chat.
#pragma once

#include "data/state_graph.h"

#include <memory>
#include <string>

namespace chatgame {

struct LevelData {
  std::string id;                // chat id, the key into the main data table
  int level = -1;                // map level number; -1 for a friend chat
  int friendId = 0;              // the friend's id for a friend chat
  int miniGameLevelNumber = 0;   // level inside a mini-game scene
  bool isFriendLevel = false;
  std::shared_ptr<StateGraph> stateGraph;  // none for a mini-game level without a graph
};

}  // namespace chatgame
