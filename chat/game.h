// The level driver: plays one chat level's script graph and records its result.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class Game : public engine::Behaviour {
 public:
  ~Game() override = default;
};

}  // namespace chatgame
