// Shared face and decoration pieces.
#include "tools/content_gen/motif_kit.h"

namespace content_gen::kit {

// Builds small pieces that the motif painters combine. Some functions return a Paint or a ShapeRef
// and draw nothing until the caller fills with it, while those taking a Canvas paint at once, over
// whatever is already there. Sizes scale with the radius or width passed in, and y grows downward,
// so a tip is placed by subtracting from y.
Paint VGrad(const Rgba& top, const Rgba& bottom, float y0, float y1) {
  return Paint::Linear({0, y0}, top, {0, y1}, bottom);
}

Paint Lit(const Rgba& c, Vec from, Vec to, float light) { return Paint::Linear(from, Lighten(c, light), to, c); }

void Eyes(Canvas& c, Vec left, Vec right, float r, const Rgba& ink) {
  for (Vec e : {left, right}) {
    c.Fill(Ellipse(e, r, r * 1.15f), ink);
    c.Fill(Circle({e.x + r * 0.35f, e.y - r * 0.4f}, r * 0.38f), style::kWhite);
  }
}

void HappyEyes(Canvas& c, Vec left, Vec right, float r, float w, const Rgba& ink) {
  for (Vec e : {left, right}) c.Fill(Arc({e.x, e.y + r * 0.5f}, r, kPi * 1.15f, kPi * 1.85f, w), ink);
}

void Smile(Canvas& c, Vec center, float r, float w, const Rgba& ink) {
  c.Fill(Arc(center, r, kPi * 0.2f, kPi * 0.8f, w), ink);
}

void Blush(Canvas& c, Vec left, Vec right, float rx, float ry) {
  for (Vec e : {left, right}) c.Fill(Ellipse(e, rx, ry), style::kBlush, {ry * 0.3f, 1});
}

void CatMouth(Canvas& c, Vec center, float s, float w, const Rgba& ink) {
  // Each bow is centred one radius from the middle, so the two nearly touch at center.x.
  c.Fill(Arc({center.x - s, center.y}, s, kPi * 0.05f, kPi * 0.95f, w), ink);
  c.Fill(Arc({center.x + s, center.y}, s, kPi * 0.05f, kPi * 0.95f, w), ink);
}

// The star is made at 0.92 r and grown by 0.08 r, so its tips are rounded yet still reach about r.
ShapeRef Sparkle(Vec center, float r) { return Grow(Star(center, r * 0.92f, r * 0.22f, 4), r * 0.08f); }

ShapeRef Teardrop(Vec center, float r, float h) {
  return SmoothUnion(Circle(center, r), Triangle({center.x - r * 0.55f, center.y - r * 0.5f},
                                                 {center.x + r * 0.55f, center.y - r * 0.5f}, {center.x, center.y - h}),
                     r * 0.5f);
}

ShapeRef Flame(Vec base, float r, float h) {
  // The circle rests on base and h counts from base, whereas Teardrop measures h from its circle's
  // centre.
  Vec c{base.x, base.y - r};
  return SmoothUnion(Circle(c, r), Triangle({c.x - r * 0.7f, c.y - r * 0.3f}, {c.x + r * 0.7f, c.y - r * 0.3f},
                                            {c.x + r * 0.15f, base.y - h}),
                     r * 0.6f);
}

ShapeRef Cloud(Vec c, float w) {
  // The offsets below are for a width of 100, where the outline runs from x = -46 to 46.
  float s = w / 100.0f;
  return Union({Circle({c.x - 26 * s, c.y + 4 * s}, 20 * s), Circle({c.x - 2 * s, c.y - 10 * s}, 27 * s),
                Circle({c.x + 24 * s, c.y + 2 * s}, 21 * s),
                RoundRect({c.x, c.y + 12 * s}, 46 * s, 12 * s, 12 * s)});
}

void Glow(Canvas& c, Vec center, float r, const Rgba& color) {
  c.Fill(Circle(center, r * 0.6f), color, {r * 0.4f, 1});
}

}  // namespace content_gen::kit
