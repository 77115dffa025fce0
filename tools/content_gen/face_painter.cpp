// Features are bold enough to read at 64 px: thick strokes, large highlights, and
// one soft plum ink instead of black.
#include "tools/content_gen/face_painter.h"

#include "tools/content_gen/motif_kit.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// Paints a head and its features in coordinates centred near the middle of the face, with y
// growing downwards. DrawHead lays down ears and skin and DrawFace adds the features, so the head
// has to come first or it would cover them. Both look up the same FaceFrame by face shape, and the
// helpers place their strokes relative to its anchors, mirroring with a side of -1 or +1. Within
// DrawFace the order of calls is the layering: later fills lie on top.
const Rgba kLip = Hex(0xB5546A);
const Rgba kMouthInside = Hex(0x9A3F5C);
const Rgba kTongue = Hex(0xFF93AC);

Rgba BrowColour(const FaceLook& look) {
  // White and grey hair would vanish on skin: keep its brows a few shades darker.
  if (Luminance(look.hairColor) > 0.6f) return Mix(look.hairColor, kInk, 0.42f);
  return Darken(look.hairColor, 0.12f);
}

// side: -1 the eye on the viewer's left, +1 the right one.
void Eye(Canvas& c, EyeStyle style, Vec e, float side) {
  switch (style) {
    case EyeStyle::Dot:
      c.Fill(Ellipse(e, 2.4f, 2.7f), kInk);
      c.Fill(Circle(e + Vec{0.8f, -0.9f}, 0.85f), kWhite);
      break;
    case EyeStyle::Round:
      c.Fill(Ellipse(e, 3.3f, 3.5f), kInk);
      c.Fill(Circle(e + Vec{1.1f, -1.2f}, 1.25f), kWhite);
      c.Fill(Circle(e + Vec{-1.1f, 1.3f}, 0.55f), WithAlpha(kWhite, 0.85f));
      break;
    case EyeStyle::Sparkle:
      c.Fill(Ellipse(e, 3.0f, 3.8f), Paint::Linear(e + Vec{0, -3.8f}, kInk, e + Vec{0, 3.8f}, Hex(0x7C5FA6)));
      c.Fill(Arc(e + Vec{0, 1.0f}, 3.7f, kPi * 1.12f, kPi * 1.88f, 1.2f), kInk);
      c.Fill(Circle(e + Vec{1.0f, -1.5f}, 1.3f), kWhite);
      c.Fill(Sparkle(e + Vec{-1.0f, 1.5f}, 1.1f), WithAlpha(kWhite, 0.9f));
      break;
    case EyeStyle::Smiling:
      c.Fill(Arc({e.x, e.y + 1.8f}, 3.3f, kPi * 1.15f, kPi * 1.85f, 1.9f), kInk);
      break;
    case EyeStyle::Almond:
      c.Fill(Ellipse(e + Vec{0, 0.3f}, 3.4f, 2.4f, -side * 0.14f), kInk);
      // The upper lid runs from the inner corner at -0.6 to the outer one at -1.6, so the outer
      // end sits higher on both eyes; the tilt of the ellipse is mirrored to match.
      c.Fill(QuadCurve(e + Vec{-side * 3.0f, -0.6f}, e + Vec{0, -3.2f}, e + Vec{side * 4.4f, -1.6f}, 1.1f), kInk);
      c.Fill(Circle(e + Vec{0.9f, -0.5f}, 0.8f), kWhite);
      break;
    case EyeStyle::Sleepy:
      // Half-closed and content: a lid arching over the lower half of the eye.
      c.Fill(Intersect(Ellipse(e + Vec{0, 0.4f}, 2.9f, 2.9f), Subtract(RectFromTo(e.x - 4, e.y - 4, e.x + 4, e.y + 4),
                                                                    Ellipse(e + Vec{0, -2.2f}, 4.6f, 2.6f))),
             kInk);
      c.Fill(Arc(e + Vec{0, 1.6f}, 3.6f, kPi * 1.1f, kPi * 1.9f, 1.3f), kInk);
      c.Fill(Circle(e + Vec{1.0f, 1.2f}, 0.65f), kWhite);
      break;
    case EyeStyle::Wink:
      // The viewer's left eye is drawn as an ordinary Round one. The other is a chevron whose
      // point faces the nose, and Lashes skips that eye.
      if (side < 0) {
        Eye(c, EyeStyle::Round, e, side);
      } else {
        c.Fill(Polyline({e + Vec{2.6f, -2.2f}, e + Vec{-2.0f, 0.1f}, e + Vec{2.6f, 2.2f}}, 1.8f), kInk);
      }
      break;
  }
}

// Two flicks at the outer corner.
void Lashes(Canvas& c, EyeStyle style, Vec e, float side) {
  if (style == EyeStyle::Wink && side > 0) return;
  const bool closed = style == EyeStyle::Smiling;
  // The start point follows the outer end of each lid. A smiling eye's arc ends near (2.9, 0.3),
  // lower than an open eye's corner, so its lashes start at 0.9 instead of -1.9.
  Vec o = e + Vec{side * (closed ? 3.0f : 2.7f), closed ? 0.9f : -1.9f};
  if (style == EyeStyle::Sleepy) o = e + Vec{side * 3.3f, -0.3f};
  c.Fill(Capsule(o, o + Vec{side * 1.9f, -1.3f}, 0.55f), kInk);
  c.Fill(Capsule(o + Vec{0, 1.0f}, o + Vec{side * 2.1f, 0.5f}, 0.5f), kInk);
}

// lift: raises the brows clear of a glasses frame.
void Brow(Canvas& c, BrowStyle style, Vec e, float side, const Rgba& colour, float lift) {
  // Smaller y is higher. On a round face the eyes are at 5.5, so the brow line is at -0.5, and at
  // -1.4 with the 0.9 lift for glasses. Using side in a style below keeps its thick or bent end on
  // the matching side of each face half.
  const float x = e.x, y = e.y - 6.0f - lift;
  switch (style) {
    case BrowStyle::None:
      break;
    case BrowStyle::Soft:
      c.Fill(Arc({x, y + 2.6f}, 4.0f, kPi * 1.28f, kPi * 1.72f, 1.3f), colour);
      break;
    case BrowStyle::Raised:
      c.Fill(Arc({x, y + 0.6f}, 3.3f, kPi * 1.18f, kPi * 1.82f, 1.35f), colour);
      break;
    case BrowStyle::Straight:
      c.Fill(Capsule({x - 3.3f, y + 0.3f}, {x + 3.3f, y + 0.3f}, 0.9f), colour);
      break;
    case BrowStyle::Arched:
      c.Fill(Polyline({{x - side * 3.4f, y + 1.0f}, {x + side * 1.3f, y - 1.1f}, {x + side * 3.9f, y + 0.6f}}, 1.35f), colour);
      break;
    case BrowStyle::Thick:
      c.Fill(TaperedCapsule({x - side * 3.0f, y + 0.1f}, {x + side * 3.3f, y + 0.4f}, 1.55f, 1.05f), colour);
      break;
  }
}

// m is the lowest point of the mouth, not its centre. Smile puts an arc of radius 4.4 at m - 4.4,
// and the open mouths start at m minus their own height, so changing a height means changing the
// matching offset too.
void Mouth(Canvas& c, MouthStyle style, float m) {
  // Open mouths: flat top edge at `t`, rounded below.
  auto open = [&c](float t, float rx, float ry, bool teeth, bool tongue) {
    ShapeRef inside = Intersect(Ellipse({0, t}, rx, ry), RectFromTo(-rx - 1, t, rx + 1, t + ry + 1));
    c.Fill(inside, kMouthInside);
    if (teeth) c.Fill(Intersect(inside, RectFromTo(-rx - 1, t - 1, rx + 1, t + ry * 0.42f)), kWhite);
    // The circle's centre lies below the mouth, so only its top shows. For Laugh it is 6.44 below
    // the flat edge with radius 2.85, which leaves tongue from about 3.6 down to the bottom at
    // 5.6. Intersecting with inside keeps it from spilling onto the chin.
    if (tongue) c.Fill(Intersect(inside, Circle({0, t + ry * 1.15f}, rx * 0.62f)), kTongue);
  };
  switch (style) {
    case MouthStyle::Smile:
      c.Fill(Arc({0, m - 4.4f}, 4.4f, kPi * 0.2f, kPi * 0.8f, 1.8f), kLip);
      break;
    case MouthStyle::Grin:
      open(m - 4.4f, 5.8f, 4.4f, true, false);
      break;
    case MouthStyle::Laugh:
      open(m - 5.6f, 4.6f, 5.6f, false, true);
      break;
    case MouthStyle::Flat:
      c.Fill(QuadCurve({-3.0f, m - 1.4f}, {0, m - 0.1f}, {3.0f, m - 1.4f}, 1.6f), kLip);
      break;
    case MouthStyle::Smirk:
      c.Fill(QuadCurve({-3.8f, m - 1.7f}, {0.6f, m + 0.3f}, {4.4f, m - 3.3f}, 1.7f), kLip);
      break;
    case MouthStyle::Small:
      open(m - 2.8f, 2.7f, 2.8f, false, true);
      break;
    case MouthStyle::Cat:
      CatMouth(c, {0, m - 2.0f}, 1.9f, 1.5f, kLip);
      break;
  }
}

void Freckles(Canvas& c, const FaceFrame& f) {
  const Rgba dot = Hex(0xC98B6E, 0.8f);
  for (float s : {-1.0f, 1.0f}) {
    // Only the cheek position is mirrored; the three offsets are the same on both sides, so the
    // pattern repeats instead of reflecting.
    for (Vec d : {Vec{-1.9f, 0.4f}, Vec{0.1f, -0.9f}, Vec{2.0f, 0.3f}}) c.Fill(Circle({s * f.cheekDx + d.x, f.cheekY - 1.6f + d.y}, 0.72f), dot);
  }
}

void Wrinkles(Canvas& c, const FaceLook& look, const FaceFrame& f) {
  const Rgba line = WithAlpha(Darken(SkinShadeOf(look.skin), 0.14f), 0.75f);
  const bool glasses = look.Has(Extra::Glasses) || look.Has(Extra::SquareGlasses);
  for (float s : {-1.0f, 1.0f}) {
    // Crow's feet just outside the eye (or the frame), fanning outwards.
    Vec o{s * (f.eyeDx + (glasses ? 6.6f : 4.6f)), f.eyeY + 0.2f};
    c.Fill(Capsule(o + Vec{0, -0.5f}, o + Vec{s * 1.5f, -1.3f}, 0.38f), line);
    c.Fill(Capsule(o + Vec{0, 0.7f}, o + Vec{s * 1.5f, 1.4f}, 0.38f), line);
    // Laugh lines hugging the corners of the mouth.
    c.Fill(QuadCurve({s * 6.2f, f.mouthY - 5.4f}, {s * 7.8f, f.mouthY - 2.8f}, {s * 6.6f, f.mouthY - 0.6f}, 0.45f), line);
  }
}

void RoundGlasses(Canvas& c, const FaceFrame& f) {
  const Rgba frame = Hex(0x7A6B8F);
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Circle({s * f.eyeDx, f.eyeY}, 5.6f), WithAlpha(kWhite, 0.18f));
    c.Fill(Outline(Circle({s * f.eyeDx, f.eyeY}, 5.9f), 1.3f), frame);
  }
  // The radius is half the gap between the two rings plus 0.6 of overlap, so the bridge meets both
  // frames: 9.0 - 5.9 + 0.6 = 3.7 on a round face. It follows eyeDx, which must stay above 5.3 for
  // the radius to be positive.
  c.Fill(Arc({0, f.eyeY + 0.6f}, f.eyeDx - 5.9f + 0.6f, kPi * 1.15f, kPi * 1.85f, 1.2f), frame);
}

void SquareGlasses(Canvas& c, const FaceFrame& f) {
  const Rgba frame = Hex(0x4E3F66);
  for (float s : {-1.0f, 1.0f}) {
    ShapeRef lens = RoundRect({s * f.eyeDx, f.eyeY + 0.4f}, 6.0f, 4.1f, 1.8f);
    c.Fill(lens, WithAlpha(kWhite, 0.18f));
    c.Fill(Outline(lens, 1.5f), frame);
  }
  // The 6.0 is the lens half-width above, so the bridge runs from one inner edge to the other, -3
  // to 3 on a round face. Change both together.
  c.Fill(Capsule({-f.eyeDx + 6.0f, f.eyeY - 0.6f}, {f.eyeDx - 6.0f, f.eyeY - 0.6f}, 0.7f), frame);
}

void Plaster(Canvas& c, const FaceFrame& f) {
  Vec at{f.cheekDx - 1.0f, f.cheekY - 2.0f};
  ShapeRef strip = RoundRect(at, 4.4f, 1.8f, 1.7f, -0.55f);
  c.Fill(strip, Hex(0xFFE9C7));
  c.Fill(Outline(strip, 0.5f), Hex(0xE8C39B));
  c.Fill(RoundRect(at, 1.5f, 1.4f, 0.6f, -0.55f), Hex(0xF5D2A8));
}

}  // namespace

// Anchors for features that have to sit on the outline from HeadShape. The Dx and earX values are
// distances from the middle, used with both signs. chinY equals the bottom of the matching
// outline, for instance 2 + 25 = 27 for Round and 3 + 27.5 = 30.5 for Long, so a change to one
// function needs the same change in the other. The tables are static, so the returned reference
// stays valid.
const FaceFrame& FrameOf(FaceShape shape) {
  //                                eyeY eyeDx mouthY cheekY cheekDx earX earY chinY
  static const FaceFrame kRound{5.5f, 9.0f, 16.0f, 12.5f, 14.5f, 23.5f, 6.0f, 27.0f};
  static const FaceFrame kOval{5.0f, 8.5f, 16.0f, 12.5f, 13.5f, 22.0f, 6.0f, 28.0f};
  static const FaceFrame kLong{5.0f, 8.2f, 17.5f, 13.0f, 13.0f, 20.8f, 6.0f, 30.5f};
  static const FaceFrame kHeart{5.0f, 9.0f, 16.0f, 11.8f, 14.0f, 23.0f, 5.0f, 28.0f};
  static const FaceFrame kSquare{5.5f, 9.0f, 17.0f, 13.0f, 14.0f, 22.5f, 6.0f, 27.5f};
  static const FaceFrame kChubby{7.0f, 9.6f, 17.5f, 14.0f, 15.5f, 24.0f, 7.5f, 27.5f};
  switch (shape) {
    case FaceShape::Round: return kRound;
    case FaceShape::Oval: return kOval;
    case FaceShape::Long: return kLong;
    case FaceShape::Heart: return kHeart;
    case FaceShape::Square: return kSquare;
    case FaceShape::Chubby: return kChubby;
  }
  return kRound;
}

ShapeRef HeadShape(FaceShape shape) {
  switch (shape) {
    case FaceShape::Round: return Ellipse({0, 2}, 24, 25);
    case FaceShape::Oval: return Ellipse({0, 2}, 22.5f, 26);
    case FaceShape::Long: return Ellipse({0, 3}, 21, 27.5f);
    // A wide ellipse for forehead and cheeks blended into a narrow one for the chin. The blend
    // avoids the crease a plain union would leave where they meet.
    case FaceShape::Heart: return SmoothUnion(Ellipse({0, -0.5f}, 24, 21.5f), Ellipse({0, 15.5f}, 10.5f, 12.5f), 10);
    case FaceShape::Square: return RoundRect({0, 3}, 22.5f, 24.5f, 11);
    case FaceShape::Chubby: return SmoothUnion(Ellipse({0, 0}, 23, 23.5f), Ellipse({0, 13}, 24.5f, 14.5f), 6);
  }
  return Ellipse({0, 2}, 24, 25);
}

Rgba SkinOf(SkinTone tone) {
  switch (tone) {
    case SkinTone::Light: return kSkin;
    case SkinTone::Warm: return Hex(0xFCD8BE);
    case SkinTone::Tan: return Hex(0xEFC39F);
  }
  return kSkin;
}

// The darker partner of SkinOf, used for ears, nose, wrinkles and stubble. A new tone needs a case
// in both functions, or one of them falls back to the light tone.
Rgba SkinShadeOf(SkinTone tone) {
  switch (tone) {
    case SkinTone::Light: return kSkinShade;
    case SkinTone::Warm: return Hex(0xF2C3A3);
    case SkinTone::Tan: return Hex(0xE0AB84);
  }
  return kSkinShade;
}

void DrawHead(Canvas& c, const FaceLook& look) {
  const FaceFrame& f = FrameOf(look.shape);
  const Rgba skin = SkinOf(look.skin), shade = SkinShadeOf(look.skin);
  // Ears go first so that the head hides their inner part. On a round face an ear reaches from
  // 18.9 to 28.1 while the head ends near 24, so roughly 4 units stick out.
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Circle({s * f.earX, f.earY}, 4.6f), shade);
    c.Fill(Circle({s * (f.earX + 0.6f), f.earY}, 2.2f), Darken(shade, 0.05f));
  }
  c.Fill(HeadShape(look.shape), Lit(skin, {-16, -20}, {10, 26}, 0.3f));
}

void DrawFace(Canvas& c, const FaceLook& look) {
  const FaceFrame& f = FrameOf(look.shape);
  const Vec left{-f.eyeDx, f.eyeY}, right{f.eyeDx, f.eyeY};
  Blush(c, {-f.cheekDx, f.cheekY}, {f.cheekDx, f.cheekY}, 3.8f, 2.3f);
  if (look.Has(Extra::Freckles)) Freckles(c, f);
  if (look.Has(Extra::Wrinkles)) Wrinkles(c, look, f);
  if (look.Has(Extra::Stubble)) {
    // A shadow along the jaw, fading upwards.
    ShapeRef head = HeadShape(look.shape);
    // Subtracting a copy of the head shifted up by 6.5 leaves a crescent along the lower edge,
    // from 20.5 to 27 in the middle of a round face. The rectangle cuts off its thin ends above
    // mouthY - 8, so no shadow climbs towards the temples.
    c.Fill(Intersect(Subtract(head, Moved(head, {0, -6.5f})), RectFromTo(-30, f.mouthY - 8, 30, 40)),
           WithAlpha(Mix(look.hairColor, SkinShadeOf(look.skin), 0.5f), 0.22f), {1.2f, 1});
  }
  Eye(c, look.eyes, left, -1);
  Eye(c, look.eyes, right, 1);
  if (look.Has(Extra::Lashes)) {
    Lashes(c, look.eyes, left, -1);
    Lashes(c, look.eyes, right, 1);
  }
  const Rgba brow = BrowColour(look);
  const float lift = look.Has(Extra::Glasses) || look.Has(Extra::SquareGlasses) ? 0.9f : 0.0f;
  Brow(c, look.brows, left, -1, brow, lift);
  Brow(c, look.brows, right, 1, brow, lift);
  // A hint of a nose, between the eyes and the mouth.
  const float noseY = f.eyeY + (f.mouthY - f.eyeY) * 0.52f;
  c.Fill(Ellipse({0, noseY}, 1.4f, 1.0f), Darken(SkinShadeOf(look.skin), 0.06f));
  if (look.Has(Extra::Moustache)) {
    const Rgba hair = Luminance(look.hairColor) > 0.6f ? Mix(look.hairColor, kInk, 0.15f) : look.hairColor;
    // Two ellipses with opposite tilts overlap in the middle and, as one union, are filled in a
    // single pass. The mouth is drawn afterwards, so it stays visible where they touch.
    c.Fill(Union({Ellipse({-4.4f, f.mouthY - 5.6f}, 5.4f, 2.5f, 0.2f), Ellipse({4.4f, f.mouthY - 5.6f}, 5.4f, 2.5f, -0.2f)}), hair);
  }
  Mouth(c, look.mouth, f.mouthY);
  if (look.Has(Extra::Dimples)) {
    for (float s : {-1.0f, 1.0f}) c.Fill(Arc({s * 6.2f, f.mouthY - 3.2f}, 1.1f, kPi * 0.3f, kPi * 1.2f, 0.6f), kLip);
  }
  if (look.Has(Extra::Mole)) c.Fill(Circle({6.2f, f.mouthY - 0.6f}, 0.8f), WithAlpha(kInk, 0.8f));
  if (look.Has(Extra::Plaster)) Plaster(c, f);
  // Glasses come after the eyes and brows because the lenses are a thin white veil that has to lie
  // over them.
  if (look.Has(Extra::Glasses)) RoundGlasses(c, f);
  if (look.Has(Extra::SquareGlasses)) SquareGlasses(c, f);
  if (look.Has(Extra::Earrings)) {
    const Rgba jewel = look.elder ? kWhite : kGold;
    // The jewel's top is at earY + 3.5 and the ear ends at earY + 4.6, so it overlaps the lobe by
    // 1.1 and appears to hang from it.
    for (float s : {-1.0f, 1.0f}) c.Fill(Circle({s * (f.earX + 0.5f), f.earY + 5.6f}, 2.1f), jewel);
  }
}

}  // namespace content_gen
