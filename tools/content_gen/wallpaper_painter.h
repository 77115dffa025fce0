// Chat wallpapers (StreamingAssets/Wallpapers/w<id>.jpg, 1080×1920): a soft gradient
// of the entry's colours with a quiet pattern, kept low in contrast so chat
// bubbles stay readable on top.
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

constexpr int kWallpaperWidth = 1080;
constexpr int kWallpaperHeight = 1920;

Canvas PaintWallpaper(const WallpaperEntry& entry);

}  // namespace content_gen
