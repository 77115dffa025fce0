// What the last won level earned, for the win screen.
#pragma once

#include <cstdint>
#include <string>

namespace chatgame {

enum class UnlockingItemType : int32_t { None = 0, Avatar = 1, Wallpaper = 2, Photo = 3, Friend = 4 };

struct GameSuccessData {
  int ID = 0;  // wallpaper, avatar or friend id; 0 for a photo
  UnlockingItemType unlockingItemType = UnlockingItemType::None;
  float progress = 0;    // wallpaper or avatar: share of its levels won; 1 or more = unlocked
  std::string photoName;  // photo name, or the friend's name
};

}  // namespace chatgame
