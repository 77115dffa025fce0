// Drawing helpers shared by the motif, portrait and icon painters: eyes, smiles,
// blush, sparkles and teardrops, so every face in the game has the same charm.
#pragma once

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/canvas.h"

namespace content_gen::kit {

// Vertical gradient between two colours over y0..y1 (local units).
Paint VGrad(const Rgba& top, const Rgba& bottom, float y0, float y1);
// A colour lit from the top-left: lighter at (x0, y0), the colour itself towards (x1, y1).
Paint Lit(const Rgba& c, Vec from, Vec to, float light = 0.25f);

void Eyes(Canvas& c, Vec left, Vec right, float radius, const Rgba& ink = style::kInk);
void HappyEyes(Canvas& c, Vec left, Vec right, float radius, float width, const Rgba& ink = style::kInk);
void Smile(Canvas& c, Vec center, float radius, float width, const Rgba& ink = style::kInk);
void Blush(Canvas& c, Vec left, Vec right, float rx, float ry);
// The cat/rabbit "ω" mouth.
void CatMouth(Canvas& c, Vec center, float size, float width, const Rgba& ink = style::kInk);

ShapeRef Sparkle(Vec center, float radius);
ShapeRef Teardrop(Vec center, float radius, float height);  // point upward
ShapeRef Flame(Vec base, float radius, float height);
ShapeRef Cloud(Vec center, float width);  // fluffy cloud about `width` wide

// Soft glow: a large blurred circle.
void Glow(Canvas& c, Vec center, float radius, const Rgba& color);

}  // namespace content_gen::kit
