// A player avatar of the collection. Picture: StreamingAssets/Avatars/<ID>.png.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chatgame {

enum class AvatarUnlockType : int32_t { ByCharm = 0, ByVideo = 1, ByLevels = 2 };

struct AvatarData {
  int ID = 0;
  std::string name;
  AvatarUnlockType unlockType = AvatarUnlockType::ByCharm;
  int amount = 0;           // charm price for ByCharm
  std::vector<int> levels;  // ByLevels: earned step by step; the last entry completes it
};

}  // namespace chatgame
