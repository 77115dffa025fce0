// An authoring asset holding a friend list (the running game uses DataManager's own).
#pragma once

#include "data/friend_data.h"

#include <vector>

namespace chatgame {

struct FriendsData {
  std::vector<FriendData> friendDatas;
};

}  // namespace chatgame
