// Busts: shoulders, neck, head, hair by motif, face; animals and the robot reuse
// the shared face pieces.
#include "tools/content_gen/portrait_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/rng.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

void Shoulders(Canvas& c, const Rgba& shirt) {
  c.Fill(RoundRect({0, 30}, 6.5f, 9, 3), kSkinShade);
  c.Fill(Ellipse({0, 60}, 40, 26), Lit(shirt, {-30, 36}, {30, 70}, 0.12f));
  c.Fill(Intersect(Ellipse({0, 60}, 40, 26), Polygon({{-10, 30}, {10, 30}, {0, 44}})), kSkinShade);
  c.Fill(Polyline({{-11, 36}, {0, 45}, {11, 36}}, 2.6f), WithAlpha(kWhite, 0.8f));
}

void Head(Canvas& c, bool wrinkles) {
  c.Fill(Circle({-23, 6}, 4.5f), kSkinShade);
  c.Fill(Circle({23, 6}, 4.5f), kSkinShade);
  c.Fill(Ellipse({0, 2}, 23.5f, 25.5f), Lit(kSkin, {-16, -20}, {10, 26}, 0.3f));
  (void)wrinkles;
}

void Face(Canvas& c, bool happyEyes, bool brows, const Rgba& browColor) {
  if (happyEyes) HappyEyes(c, {-8.5f, 5}, {8.5f, 5}, 3.2f, 1.8f);
  else Eyes(c, {-8.5f, 5}, {8.5f, 5}, 2.7f);
  if (brows) {
    c.Fill(Arc({-8.5f, 1.5f}, 4, kPi * 1.25f, kPi * 1.75f, 1.4f), WithAlpha(browColor, 0.9f));
    c.Fill(Arc({8.5f, 1.5f}, 4, kPi * 1.25f, kPi * 1.75f, 1.4f), WithAlpha(browColor, 0.9f));
  }
  Blush(c, {-14, 12}, {14, 12}, 3.8f, 2.3f);
  c.Fill(Arc({0, 11}, 4.6f, kPi * 0.18f, kPi * 0.82f, 1.8f), Hex(0xB5546A));
}

void Glasses(Canvas& c) {
  const Rgba frame = Hex(0x7A6B8F);
  c.Fill(Outline(Circle({-8.5f, 5}, 6), 1.3f), frame);
  c.Fill(Outline(Circle({8.5f, 5}, 6), 1.3f), frame);
  c.Fill(Arc({0, 5}, 2.6f, kPi * 1.2f, kPi * 1.8f, 1.2f), frame);
}

ShapeRef Fringe(float y, float w) {
  std::vector<ShapeRef> parts{Intersect(Ellipse({0, -2}, 25.5f, 27.5f), RectFromTo(-30, -40, 30, y))};
  for (float x = -w; x <= w + 0.1f; x += w / 2) parts.push_back(Circle({x, y}, w / 3.2f));
  return Intersect(Union(parts), Ellipse({0, -2}, 25.5f, 27.5f));
}

// Different bits of the seed pick independent traits, so two people with the same
// motif rarely look alike.
int Trait(uint64_t seed, int bits, int choices) { return static_cast<int>((seed >> bits) % static_cast<uint64_t>(choices)); }

Rgba Accent(uint64_t seed) {
  const unsigned accents[] = {0xFF5C85, 0xFFC84D, 0x7FC8F8, 0xB08FF0, 0x6FD3A8};
  return Hex(accents[Trait(seed, 24, 5)]);
}

Rgba HairColour(uint64_t seed) {
  const unsigned hair[] = {0x5B4038, 0x8A5A44, 0x4A3B5C, 0xB77B4F, 0x3A3032, 0x6B4A3A};
  return Hex(hair[Trait(seed, 0, 6)]);
}

void Bow(Canvas& c, Vec at, const Rgba& colour) {
  c.Fill(Triangle(at, at + Vec{-6, -5}, at + Vec{-6, 5}), colour);
  c.Fill(Triangle(at, at + Vec{6, -5}, at + Vec{6, 5}), colour);
  c.Fill(Circle(at, 2.2f), Darken(colour, 0.1f));
}

ShapeRef SideSweep(float depth) {
  return Intersect(Ellipse({0, -2}, 26, 27.5f), Union({RectFromTo(-30, -40, 30, -12), Ellipse({-10, -10}, 16, depth, 0.35f),
                                                       Ellipse({14, -12}, 10, depth * 0.75f, -0.4f)}));
}

void DrawGirl(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = HairColour(seed), accent = Accent(seed);
  const Paint hairPaint = Lit(hair, {-20, -20}, {20, 40}, 0.15f);
  const int style = Trait(seed, 8, 3);
  if (style == 0) c.Fill(Union({Ellipse({0, 0}, 29, 30), RoundRect({0, 26}, 28, 22, 12)}), hairPaint);
  if (style == 1) {
    for (float s : {-1.0f, 1.0f}) c.Fill(Circle({s * 25, -16}, 9.5f), hairPaint);
  }
  if (style == 2) c.Fill(Union({Ellipse({0, 1}, 29.5f, 28), RoundRect({0, 14}, 29, 12, 10)}), hairPaint);
  Shoulders(c, shirt);
  Head(c, false);
  if (style == 2) {
    c.Fill(SideSweep(8), Lit(hair, {-20, -26}, {10, -6}, 0.18f));
    c.Fill(Arc({0, -1}, 24.5f, kPi * 1.12f, kPi * 1.88f, 3.2f), accent);
  } else {
    c.Fill(Fringe(-7, 16), Lit(hair, {-20, -26}, {10, -6}, 0.18f));
  }
  if (style == 0) {
    c.Fill(Intersect(Ellipse({0, 0}, 29, 30), RectFromTo(-30, -2, -21, 30)), hair);
    c.Fill(Intersect(Ellipse({0, 0}, 29, 30), RectFromTo(21, -2, 30, 30)), hair);
    Bow(c, {16, -18}, accent);
  }
  if (style == 1) {
    for (float s : {-1.0f, 1.0f}) c.Fill(Circle({s * 19, -11}, 2.6f), accent);
  }
  Face(c, false, false, hair);
}

void DrawBoy(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = HairColour(seed);
  const int style = Trait(seed, 8, 3);
  Shoulders(c, shirt);
  Head(c, false);
  const Paint hairPaint = Lit(hair, {-20, -26}, {10, -6}, 0.18f);
  ShapeRef top = Intersect(Ellipse({0, -3}, 25, 27), RectFromTo(-30, -40, 30, -9));
  if (style == 0) {
    ShapeRef cap = Union({top, Ellipse({-8, -10}, 14, 6, 0.25f), Ellipse({10, -11}, 11, 5, -0.3f)});
    c.Fill(Intersect(cap, Ellipse({0, -3}, 25.5f, 27)), hairPaint);
    c.Fill(QuadCurve({0, -27}, {3, -33}, {8, -32}, 2.4f), hair);
  } else if (style == 1) {
    c.Fill(Intersect(Ellipse({0, -3}, 25.5f, 27), Union({top, Ellipse({8, -9}, 20, 7, -0.3f)})), hairPaint);
  } else {
    std::vector<ShapeRef> spikes{top};
    for (int i = 0; i < 5; ++i) {
      float x = -16 + i * 8.0f;
      spikes.push_back(Grow(Triangle({x - 5, -22}, {x + 5, -22}, {x + 2, -34 + std::abs(i - 2) * 2.0f}), 1));
    }
    c.Fill(Union(spikes), hairPaint);
  }
  Face(c, false, true, hair);
  if (Trait(seed, 20, 4) == 0) Glasses(c);
}

void DrawWoman(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = HairColour(seed ^ 0x55);
  const int style = Trait(seed, 8, 3);
  const Paint hairPaint = Lit(hair, {-20, -20}, {20, 30}, 0.15f);
  if (style == 0) c.Fill(Union({Ellipse({0, 0}, 30, 29), RoundRect({0, 14}, 29, 14, 10)}), hairPaint);
  if (style == 1) c.Fill(Union({Ellipse({0, 0}, 30, 30), RoundRect({0, 30}, 30, 24, 14)}), hairPaint);
  if (style == 2) c.Fill(Circle({0, -28}, 11), hairPaint);
  Shoulders(c, shirt);
  Head(c, false);
  c.Fill(SideSweep(style == 2 ? 6 : 8), Lit(hair, {-20, -26}, {10, -6}, 0.18f));
  Face(c, false, false, hair);
  const Rgba jewel = style == 1 ? Accent(seed) : kGold;
  c.Fill(Circle({-23, 13}, 2.2f), jewel);
  c.Fill(Circle({23, 13}, 2.2f), jewel);
}

void DrawMan(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = HairColour(seed ^ 0xAA);
  const int style = Trait(seed, 8, 3);
  Shoulders(c, shirt);
  Head(c, false);
  if (style == 2) c.Fill(Intersect(Ellipse({0, 2}, 23.5f, 25.5f), Ellipse({0, 20}, 22, 12)), Lighten(hair, 0.15f));
  ShapeRef cap = Intersect(Ellipse({0, -2}, 25, 27), Union({RectFromTo(-30, -40, 30, -12), Ellipse({-12, -12}, 12, 5, 0.2f)}));
  c.Fill(cap, Lit(hair, {-20, -26}, {10, -6}, 0.18f));
  c.Fill(Intersect(Ellipse({0, 2}, 23.5f, 25.5f), Union({RoundRect({-22, -6}, 3, 5, 2), RoundRect({22, -6}, 3, 5, 2)})), hair);
  if (style == 2) c.Fill(Ellipse({0, 12}, 7, 4), kSkin);
  Face(c, false, true, hair);
  if (style == 1) Glasses(c);
}

void DrawGrandma(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = Hex(0xDCD7E6);
  c.Fill(Circle({0, -30}, 10), Lit(hair, {-8, -38}, {8, -22}, 0.3f));
  c.Fill(Ellipse({0, 2}, 28, 27), hair);
  Shoulders(c, shirt);
  Head(c, true);
  c.Fill(Intersect(Ellipse({0, -2}, 26, 27.5f), Union({RectFromTo(-30, -40, 30, -13), Ellipse({-12, -11}, 13, 6, 0.3f),
                                                        Ellipse({12, -11}, 13, 6, -0.3f)})),
         Lit(hair, {-20, -26}, {10, -6}, 0.3f));
  Face(c, true, false, hair);
  Glasses(c);
  c.Fill(Circle({-24, 12}, 2.3f), kWhite);
  c.Fill(Circle({24, 12}, 2.3f), kWhite);
  (void)seed;
}

void DrawGrandpa(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba hair = Hex(0xDCD7E6);
  Shoulders(c, shirt);
  Head(c, true);
  c.Fill(Intersect(Ellipse({0, 2}, 25, 26.5f), Union({RoundRect({-22, -4}, 5, 10, 4), RoundRect({22, -4}, 5, 10, 4)})), hair);
  c.Fill(Ellipse({-8, -20}, 7, 2.4f, -0.3f), WithAlpha(kWhite, 0.5f));
  Face(c, true, true, Hex(0xB9B2C6));
  Glasses(c);
  c.Fill(Union({Ellipse({-4.5f, 9.5f}, 5.5f, 2.6f, 0.2f), Ellipse({4.5f, 9.5f}, 5.5f, 2.6f, -0.2f)}), hair);
  (void)seed;
}

void DrawRobot(Canvas& c, uint64_t seed, const Rgba& shirt) {
  const Rgba metal = Hex(0xDCE3F2), dark = Hex(0x5E5580);
  c.Fill(Ellipse({0, 60}, 38, 26), Lit(Mix(shirt, metal, 0.5f), {-30, 36}, {30, 70}, 0.15f));
  c.Fill(RoundRect({0, 30}, 6, 6, 2), Hex(0xB7BFD6));
  c.Fill(Capsule({0, -24}, {0, -34}, 1.4f), dark);
  c.Fill(Circle({0, -36}, 3.6f), kRose);
  c.Fill(RoundRect({-25, 2}, 3.5f, 7, 2), Hex(0xB7BFD6));
  c.Fill(RoundRect({25, 2}, 3.5f, 7, 2), Hex(0xB7BFD6));
  c.Fill(RoundRect({0, 2}, 23, 24, 9), Lit(metal, {-20, -22}, {20, 26}, 0.4f));
  c.Fill(RoundRect({0, 3}, 17, 12, 6), Hex(0x3D3553));
  const Rgba glow = Hex(0x7FF0D9);
  c.Fill(RoundRect({-7, 1}, 3, 3.6f, 1.5f), glow);
  c.Fill(RoundRect({7, 1}, 3, 3.6f, 1.5f), glow);
  c.Fill(Arc({0, 6}, 3.5f, kPi * 0.2f, kPi * 0.8f, 1.4f), glow);
  Blush(c, {-14, 17}, {14, 17}, 3.5f, 2);
  c.Fill(Circle({0, 46}, 3), glow);
  (void)seed;
}

void DrawAnimalBust(Canvas& c, const std::string& motif) {
  // The sitting animal from the pictures, enlarged so its head fills the frame.
  TransformScope scope(c, Transform{{0, 16}, 1.45f, 0});
  DrawMotif(c, motif);
}

void DrawBust(Canvas& c, const PortraitLook& look) {
  const uint64_t seed = HashText(look.seedName);
  // Shirts contrast gently with the backdrop: a deeper, more saturated take on it.
  Rgba shirt = Darken(Saturate(look.color, 1.15f), 0.12f);
  if (Luminance(look.color) < 0.45f) shirt = Lighten(look.color, 0.45f);
  const std::string& m = look.motif;
  if (m == "girl") DrawGirl(c, seed, shirt);
  else if (m == "boy") DrawBoy(c, seed, shirt);
  else if (m == "woman") DrawWoman(c, seed, shirt);
  else if (m == "man") DrawMan(c, seed, shirt);
  else if (m == "grandma") DrawGrandma(c, seed, shirt);
  else if (m == "grandpa") DrawGrandpa(c, seed, shirt);
  else if (m == "robot") DrawRobot(c, seed, shirt);
  else if (m == "cat" || m == "dog") DrawAnimalBust(c, m);
}

}  // namespace

void DrawPortraitInto(Canvas& canvas, const PortraitLook& look, TextPainter& text, int size, Vec topLeft) {
  Canvas layer(size, size);
  const float s = size / 100.0f;
  {
    TransformScope scope(layer, Transform{{size * 0.5f, size * 0.5f}, s, 0});
    ShapeRef frame = RoundRect({0, 0}, 50, 50, 22);
    layer.Fill(frame, Paint::Linear({-50, -50}, Lighten(look.color, 0.45f), {50, 50}, look.color));
    layer.Fill(Circle({-30, -34}, 26), WithAlpha(kWhite, 0.22f), {6, 1});
    layer.Fill(Circle({36, 30}, 18), WithAlpha(kWhite, 0.12f), {5, 1});
    if (!look.motif.empty()) {
      DrawBust(layer, look);
    } else {
      const Rgba ink = Luminance(look.color) > 0.82f ? Darken(Saturate(look.color, 1.6f), 0.45f) : kWhite;
      // Initial only: big, bold and centred.
      text.DrawCentered(layer, look.initial, {size * 0.5f, size * 0.5f}, static_cast<int>(size * 0.5f), size * 0.8f, ink,
                        FontWeight::Bold);
    }
    layer.Mask(frame);
  }
  canvas.DrawLayer(layer, static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)));
}

Canvas PaintPortrait(const PortraitLook& look, TextPainter& text) {
  Canvas canvas(kPortraitSize, kPortraitSize);
  DrawPortraitInto(canvas, look, text, kPortraitSize, {0, 0});
  return canvas;
}

}  // namespace content_gen
