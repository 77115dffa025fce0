// The face of a bust: the head's shape and ears, then eyes, brows, nose, mouth,
// cheeks and the marks of age and character (freckles, wrinkles, glasses, a plaster),
// each placed where that face shape keeps it. Units: the portrait's 100-unit box,
// head centred near (0, 2).
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/portrait_look.h"

namespace content_gen {

// Where the features sit on one face shape.
struct FaceFrame {
  float eyeY, eyeDx;      // eye centres at (±eyeDx, eyeY)
  float mouthY;           // lowest point of the mouth
  float cheekY, cheekDx;  // blush
  float earX, earY;
  float chinY;
};

const FaceFrame& FrameOf(FaceShape shape);
ShapeRef HeadShape(FaceShape shape);
Rgba SkinOf(SkinTone tone);
Rgba SkinShadeOf(SkinTone tone);

// Ears and the head itself.
void DrawHead(Canvas& c, const FaceLook& look);
// Everything on the face; drawn after the fringe so nothing hides an eye.
void DrawFace(Canvas& c, const FaceLook& look);

}  // namespace content_gen
