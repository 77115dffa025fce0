// Full-frame scenes (sea, city, mountain, flower meadow, fireworks, village, starry
// night) used behind group photos and as the landscape pictures. Drawn in local
// units 100 high and `width` wide, so they fit any frame shape.
#pragma once

#include <string>

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/picture_palette.h"

namespace content_gen {

// Returns false (after drawing a plain backdrop) for an unknown scene.
bool DrawScene(Canvas& canvas, const std::string& scene, float width, const PicturePalette& palette, uint64_t seed);
// True for the picture motifs that are better drawn as a whole scene.
bool IsSceneMotif(const std::string& motif);

}  // namespace content_gen
