// The driver of a mini-game scene whose game is not built yet: it says which scene has no
// game and shows the notice, so the map level still leads somewhere and back.
#pragma once

#include "minigames/mini_game_base.h"

namespace chatgame {

class MiniGameStandIn : public MiniGameBase {
 public:
  // No level start is reported: nothing is played.
  void Start() override;
};

}  // namespace chatgame
