// What the level just finished left behind for the screens that follow it. GameManager
// keeps it: the win rules record it, and each level driver clears it when it starts, so
// the result screens read it here instead of looking for the driver.
#pragma once

#include "data/game_success_data.h"

#include <optional>

namespace chatgame {

struct LevelOutcome {
  // What a won newest level earned; empty after a loss, an older level or a test.
  std::optional<GameSuccessData> gameSuccessData;
};

}  // namespace chatgame
