// Busts: hair behind, shoulders in an outfit, head, hair on top, face, headwear; the
// robot and the animals are their own drawings.
#include "tools/content_gen/portrait_painter.h"

#include "tools/content_gen/face_painter.h"
#include "tools/content_gen/hair_painter.h"
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// The torso's top edge is at y 34 (60 - 26). The skin patches at the neckline are cut with this
// same shape, so a polygon that starts at y 30 still follows the curve of the shoulders.
ShapeRef Body() { return Ellipse({0, 60}, 40, 26); }

// Paints back to front. The neck reaches down to y 39, the cloth hides it from y 34, and the
// outfit's skin patch then reopens the cloth in the same shade, so neck and opening read as one
// piece.
void Shoulders(Canvas& c, const FaceLook& look, const Rgba& shirt) {
  const Rgba shade = SkinShadeOf(look.skin);
  c.Fill(RoundRect({0, 30}, 6.5f, 9, 3), shade);
  const bool blazer = look.outfit == Outfit::Blazer;
  const Rgba cloth = blazer ? Darken(shirt, 0.22f) : shirt;
  // Goes in before the body, which covers its lower part and leaves only the upper rim of the hood
  // showing.
  if (look.outfit == Outfit::Hoodie) c.Fill(Ellipse({0, 37}, 17, 7), Darken(shirt, 0.14f));
  c.Fill(Body(), Lit(cloth, {-30, 36}, {30, 70}, 0.12f));
  const Rgba trim = WithAlpha(kWhite, 0.85f);
  // There is no default: an outfit without a case here comes out as plain cloth with no neckline.
  switch (look.outfit) {
    case Outfit::Vee:
      c.Fill(Intersect(Body(), Polygon({{-10, 30}, {10, 30}, {0, 44}})), shade);
      c.Fill(Polyline({{-11, 36}, {0, 45}, {11, 36}}, 2.6f), trim);
      break;
    case Outfit::Tee:
      c.Fill(Intersect(Body(), Circle({0, 33}, 8)), shade);
      c.Fill(Intersect(Body(), Outline(Circle({0, 33}, 8.6f), 1.4f)), Lighten(shirt, 0.35f));
      break;
    case Outfit::Collar:
      c.Fill(Intersect(Body(), Polygon({{-7, 30}, {7, 30}, {0, 41}})), shade);
      for (float s : {-1.0f, 1.0f}) c.Fill(Grow(Triangle({s * 1, 40}, {s * 10, 34.5f}, {s * 8, 44}), 0.8f), kWhite);
      for (float y : {47.0f, 53.0f}) c.Fill(Circle({0, y}, 1.2f), Lighten(shirt, 0.45f));
      break;
    case Outfit::Hoodie:
      c.Fill(Intersect(Body(), Circle({0, 33}, 7.5f)), shade);
      c.Fill(Intersect(Body(), Outline(Circle({0, 33}, 8.4f), 2.0f)), Darken(shirt, 0.1f));
      for (float s : {-1.0f, 1.0f}) c.Fill(Capsule({s * 4, 41}, {s * 4.6f, 51}, 0.9f), trim);
      break;
    case Outfit::Blazer:
      c.Fill(Intersect(Body(), Polygon({{-10, 30}, {10, 30}, {0, 56}})), kWhite);
      // Skin goes over the white panel and the lapels over both, so these three fills must keep
      // their order.
      c.Fill(Intersect(Body(), Polygon({{-6, 30}, {6, 30}, {0, 40}})), shade);
      for (float s : {-1.0f, 1.0f}) {
        c.Fill(Intersect(Body(), Polygon({{s * 10, 33}, {s * 1.5f, 56}, {s * 15, 45}})), Lighten(cloth, 0.12f));
      }
      break;
    case Outfit::Cardigan:
      c.Fill(Intersect(Body(), Polygon({{-11, 30}, {11, 30}, {0, 54}})), Lighten(shirt, 0.55f));
      c.Fill(Intersect(Body(), Circle({0, 32}, 6.5f)), shade);
      c.Fill(Polyline({{-11, 35}, {0, 54}, {11, 35}}, 2.2f), Darken(shirt, 0.08f));
      for (float y : {57.0f, 64.0f}) c.Fill(Circle({0, y}, 1.3f), trim);
      break;
  }
}

void DrawHuman(Canvas& c, const PortraitLook& look, const Rgba& shirt) {
  // Resolved once and passed to each painter below, so hair, head, face and outfit agree on one
  // person.
  const FaceLook face = ResolveFaceLook(look.motif, look.seedName, look.traits);
  // A little larger than the frame's middle so the face reads at avatar size.
  TransformScope scope(c, Transform{{0, 6 - 6 * 1.1f}, 1.1f, 0});
  DrawHairBehind(c, face);
  Shoulders(c, face, shirt);
  DrawHead(c, face);
  DrawHairOnTop(c, face);
  DrawFace(c, face);
  DrawHeadwear(c, face);
}

void DrawRobot(Canvas& c, const Rgba& shirt) {
  const Rgba metal = Hex(0xDCE3F2), dark = Hex(0x5E5580);
  c.Fill(Ellipse({0, 60}, 38, 26), Lit(Mix(shirt, metal, 0.5f), {-30, 36}, {30, 70}, 0.15f));
  c.Fill(RoundRect({0, 30}, 6, 6, 2), Hex(0xB7BFD6));
  c.Fill(Capsule({0, -24}, {0, -34}, 1.4f), dark);
  c.Fill(Circle({0, -36}, 3.6f), kRose);
  // The head is filled later and spans x -23 to 23, so it hides the inner 1.5 units of both ears
  // (25 - 3.5 = 21.5) and they look attached.
  c.Fill(RoundRect({-25, 2}, 3.5f, 7, 2), Hex(0xB7BFD6));
  c.Fill(RoundRect({25, 2}, 3.5f, 7, 2), Hex(0xB7BFD6));
  c.Fill(RoundRect({0, 2}, 23, 24, 9), Lit(metal, {-20, -22}, {20, 26}, 0.4f));
  c.Fill(RoundRect({0, 3}, 17, 12, 6), Hex(0x3D3553));
  const Rgba glow = Hex(0x7FF0D9);
  c.Fill(RoundRect({-7, 1}, 3, 3.6f, 1.5f), glow);
  c.Fill(RoundRect({7, 1}, 3, 3.6f, 1.5f), glow);
  // With y pointing down, the angles from 0.2 to 0.8 pi run through the lower half of the circle,
  // which makes the arc a smile.
  c.Fill(Arc({0, 6}, 3.5f, kPi * 0.2f, kPi * 0.8f, 1.4f), glow);
  Blush(c, {-14, 17}, {14, 17}, 3.5f, 2);
  c.Fill(Circle({0, 46}, 3), glow);
}

void DrawAnimalBust(Canvas& c, const std::string& motif) {
  // The sitting animal from the pictures, enlarged so its head fills the frame.
  TransformScope scope(c, Transform{{0, 16}, 1.45f, 0});
  DrawMotif(c, motif);
}

// A motif that matches no branch draws nothing and leaves the bare backdrop: the caller falls back
// to the initial only when the motif is empty.
void DrawBust(Canvas& c, const PortraitLook& look) {
  // Shirts contrast gently with the backdrop: a deeper, more saturated take on it.
  Rgba shirt = Darken(Saturate(look.color, 1.15f), 0.12f);
  // On a dark backdrop a darker shirt would sink into it, so the contrast is turned round,
  // starting again from the entry's own colour.
  if (Luminance(look.color) < 0.45f) shirt = Lighten(look.color, 0.45f);
  const std::string& m = look.motif;
  if (IsHumanMotif(m)) DrawHuman(c, look, shirt);
  else if (m == "robot") DrawRobot(c, shirt);
  else if (m == "cat" || m == "dog") DrawAnimalBust(c, m);
}

}  // namespace

void DrawPortraitInto(Canvas& canvas, const PortraitLook& look, TextPainter& text, int size, Vec topLeft) {
  // The portrait gets its own layer because the mask at the end must cut only this picture, not
  // what the canvas already holds.
  Canvas layer(size, size);
  // Shapes are laid out in a 100-unit square around the origin: at 256 pixels s is 2.56, and -50
  // to 50 lands on 0 to 256.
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
      // Very pale tiles get a deep tone of their own colour, since white would vanish on them. The
      // initial below is placed in layer pixels, not in the 100-unit space.
      const Rgba ink = Luminance(look.color) > 0.82f ? Darken(Saturate(look.color, 1.6f), 0.45f) : kWhite;
      // Initial only: big, bold and centred.
      text.DrawCentered(layer, look.initial, {size * 0.5f, size * 0.5f}, static_cast<int>(size * 0.5f), size * 0.8f, ink,
                        FontWeight::Bold);
    }
    // Trims what runs past the rounded square, such as shoulders and highlights. It stays inside
    // the scope because the frame is given in the scope's units.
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
