// The reward of one day of the 7-day check-in.
#pragma once

#include <cstdint>

namespace chatgame {

enum class DailyRewardType : int32_t { CharmValue = 0, Friend = 1, Wallpaper = 2 };

struct DailyRewardData {
  DailyRewardType type = DailyRewardType::CharmValue;
  int amount = 0;  // charm for CharmValue; unused otherwise
};

}  // namespace chatgame
