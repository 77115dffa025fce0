// The chat screen's reply-button layouts: which group a question uses, and the group's
// container (its children are the group's buttons, in order).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <cstdint>

namespace chatgame {

enum class GameBtnGroupType : int32_t {
  Default = 0,  // one reply, or three picture choices, one above the other
  Matrix = 1,   // four picture choices in a 2 × 2 grid
  Row = 2,      // two replies side by side
};

struct BtnGroupData {
  GameBtnGroupType type = GameBtnGroupType::Default;
  engine::Ref<engine::GameObject> groupObject;
};

}  // namespace chatgame
