// Chat pictures (StreamingAssets/Pictures/<name>.jpg, 800×600): a motif on a soft
// gradient of its palette, or a whole landscape for the landscape motifs.
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

Canvas PaintPicture(const PictureEntry& entry);

}  // namespace content_gen
