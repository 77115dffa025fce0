// Hair of a bust, in two passes around the head: what falls behind it (long hair,
// buns, a ponytail) and what lies on top (caps, fringes, curls), then the things worn
// on the head (bows, clips, headbands, a beret, headphones).
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/portrait_look.h"

namespace content_gen {

void DrawHairBehind(Canvas& c, const FaceLook& look);
void DrawHairOnTop(Canvas& c, const FaceLook& look);
void DrawHeadwear(Canvas& c, const FaceLook& look);

}  // namespace content_gen
