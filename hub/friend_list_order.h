// The order of the friends list, from the top: friends to chat with (the newest in the
// authored list first), locked friends a video unlocks, locked friends the player can
// afford, the other locked friends in authored order, and the friends whose every chat is
// done at the bottom.
#pragma once

#include "data/friend_data.h"

#include <cstddef>
#include <vector>

namespace chatgame {

// `friends` in authored order; returns their indices in list order.
std::vector<size_t> FriendListOrder(const std::vector<const FriendData*>& friends, int charm);

}  // namespace chatgame
