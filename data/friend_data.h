// One NPC friend: who it is, how it is unlocked, its chat series and the player's progress
// in it (the only field that is stored).
#pragma once

#include "data/state_graph.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chatgame {

enum class FriendUnlockType : int32_t { ByCharm = 0, ByLevel = 1, ByVideo = 2, BySignIn = 3, ByAvatarOrWallpaper = 4 };

struct FriendData {
  int id = 0;
  int progress = -1;  // -1 locked; n >= 0: unlocked with n chats won
  bool enable = true;
  FriendUnlockType unlockType = FriendUnlockType::ByCharm;
  int conditionValue = 0;  // price, level number or item count, by unlockType
  std::string name;        // display name, sprite name and chat-id prefix
  std::string desc;
  std::vector<std::shared_ptr<StateGraph>> levelFiles;  // chat n is entry n-1
};

}  // namespace chatgame
