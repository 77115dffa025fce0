// The level driver: plays one chat level's script graph and records its result.
#pragma once

#include "data/game_success_data.h"
#include "engine/core/component.h"

#include <optional>

namespace chatgame {

class Game : public engine::Behaviour {
 public:
  ~Game() override = default;

  // What the win unlocked (empty when nothing was), read by the win screen; written only
  // by the driver.
  std::optional<GameSuccessData> gameSuccessData;
};

}  // namespace chatgame
