// Per-state looks of a button (a level on the map: unlocked, selected, locked): which
// scene objects to show in each state.
#pragma once

#include "engine/core/object.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace chatgame {

enum class GenericButtonState { Unlocked = 0, Selected = 1, Locked = 2 };

struct GenericButtonLayout {
  GenericButtonState state = GenericButtonState::Unlocked;
  std::vector<engine::Ref<engine::GameObject>> stateObjects;
};

}  // namespace chatgame
