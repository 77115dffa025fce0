// A chat wallpaper of the collection. Picture: StreamingAssets/Wallpapers/w<ID>.jpg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chatgame {

enum class WallpaperType : int32_t { UnlockByLevel = 0, UnlockByVideo = 1, UnlockBySignIn = 2, UnlockByCharm = 3 };

struct WallpaperData {
  int ID = 0;
  std::string name;
  WallpaperType wallpaperType = WallpaperType::UnlockByLevel;
  int amount = 0;           // charm price for UnlockByCharm
  std::vector<int> levels;  // UnlockByLevel: earned step by step; the last entry completes it
};

}  // namespace chatgame
