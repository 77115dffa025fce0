// The kind of the last game started: the main map reopens the screen it came from.
#pragma once

#include <cstdint>

namespace chatgame {

enum class GameplayType : int32_t { Default = 0, Friend = 1, Test = 2 };

}  // namespace chatgame
