// Every style is cut against one skull outline that covers all face shapes, so any
// style fits any face.
#include "tools/content_gen/hair_painter.h"

#include "tools/content_gen/face_painter.h"
#include "tools/content_gen/motif_kit.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// Builds hair from simple shapes that are joined, cut and clipped, then filled in layers where
// later fills cover earlier ones. The style picks the branch in both hair passes: the long styles
// have a piece behind the head and another on top, while the six short ones draw nothing behind
// and are cut whole by ShortHair. Headwear goes on after both, at fixed places that do not depend
// on the style. Smaller y is higher, and the shapes of one style share coordinates across the
// passes, so moving one usually means moving its partner.
ShapeRef Skull() { return Ellipse({0, -2}, 25.5f, 27.5f); }

Paint BackPaint(const Rgba& hair) { return Lit(hair, {-20, -20}, {20, 40}, 0.15f); }
Paint TopPaint(const Rgba& hair) { return Lit(hair, {-20, -26}, {10, -6}, 0.18f); }

// A straight fringe ending in scallops at height y.
ShapeRef Fringe(float y, float w) {
  // The rectangle reaches past the skull at the top and sides, so only its lower edge, y, shapes
  // the hair.
  std::vector<ShapeRef> parts{Intersect(Skull(), RectFromTo(-30, -40, 30, y))};
  // Five scallops at steps of w / 2: for w = 16 they sit at -16, -8, 0, 8 and 16 with radius 5,
  // wide enough to overlap. With y = -7 they hang down to -2. The extra 0.1 keeps the last one
  // despite float rounding.
  for (float x = -w; x <= w + 0.1f; x += w / 2) parts.push_back(Circle({x, y}, w / 3.2f));
  return Intersect(Union(parts), Skull());
}

// Hair swept to one side, leaving most of the forehead free.
ShapeRef SideSweep(float depth) {
  // `depth` is the half-height of the left lobe, and the right one gets three quarters of it: 8 on
  // the left gives 6 on the right. The clip is half a unit wider than Skull on each side.
  return Intersect(Ellipse({0, -2}, 26, 27.5f), Union({RectFromTo(-30, -40, 30, -12), Ellipse({-10, -10}, 16, depth, 0.35f),
                                                       Ellipse({14, -12}, 10, depth * 0.75f, -0.4f)}));
}

// Parted in the middle, a curtain either side.
ShapeRef Curtain(float y) {
  // Both lobes are centred 3 below the band's edge, so changing y moves the whole fringe: -16 puts
  // them at -13.
  return Intersect(Skull(), Union({RectFromTo(-30, -40, 30, y), Ellipse({-12, y + 3}, 13, 6.5f, 0.5f),
                                   Ellipse({12, y + 3}, 13, 6.5f, -0.5f)}));
}

ShapeRef CurlCloud(float y0, float y1, float reach) {
  std::vector<ShapeRef> curls{Ellipse({0, -1}, reach, 25)};
  // Nine curls run from 0.92 pi to 2.08 pi, which is from just below the left side, over the top,
  // to just below the right. The middle one, i = 4, lands on 1.5 pi, straight up.
  for (int i = 0; i <= 8; ++i) curls.push_back(Circle(Polar({0, -1}, reach - 1, kPi * (0.92f + i * 0.145f)), 7.2f));
  // Side curls step down by 8 from y0 while within y1, so 2 to 14 gives rows at 2 and 10.
  for (float y = y0; y <= y1; y += 8) {
    for (float s : {-1.0f, 1.0f}) curls.push_back(Circle({s * (reach + 0.5f), y}, 6.2f));
  }
  return Union(curls);
}

// Short hair: a mass a little larger than the skull, less a rounded window for the
// face whose top edge is the hairline, leaving sideburns in front of the ears.
// `dome` lifts the crown above the head; 0 follows the head's own outline.
ShapeRef ShortCut(const FaceLook& look, float hairline, float volume, float dome = 1) {
  // With volume 2 and dome 1 the head's outline moves up 1.5 and grows by 3.2. With dome 0 it
  // stays in place and grows by the volume alone.
  ShapeRef head = Grow(Moved(HeadShape(look.shape), {0, -1.5f * dome}), volume + 1.2f * dome);
  ShapeRef mass = dome > 0 ? Union({Ellipse({0, -3}, 23.8f + volume, 25 + volume), head}) : head;
  // The window's half-height is 22, so centring it 22 below the hairline puts its top edge exactly
  // there. Hair left outside its 19.5 half-width forms the sideburns, which the last rectangle
  // ends at y = -1.
  return Intersect(Subtract(mass, RoundRect({0, hairline + 22}, 19.5f, 22, 7)), RectFromTo(-32, -40, 32, -1));
}

void ShortHair(Canvas& c, const FaceLook& look) {
  const Rgba hair = look.hairColor;
  const Paint paint = TopPaint(hair);
  const Rgba sheen = WithAlpha(Lighten(hair, 0.3f), 0.6f);
  switch (look.hair) {
    case HairStyle::Tuft: {
      // A soft scalloped fringe and one curl standing up.
      ShapeRef mass = Ellipse({0, -3}, 25.8f, 27);
      std::vector<ShapeRef> fringe{ShortCut(look, -12, 2)};
      // Scallops at x = -14 to 14 in steps of 7; the outer ones sit about 1.1 lower than the
      // middle one, so the fringe curves down at the sides.
      for (float x = -14; x <= 14.1f; x += 7) fringe.push_back(Circle({x, -12.5f + std::abs(x) * 0.08f}, 4.6f));
      c.Fill(Intersect(Union(fringe), mass), paint);
      // Filled apart from the fringe because the clip to `mass`, whose top is at y = -30, would
      // cut it off. It starts at -29, inside the mass, so it looks rooted.
      c.Fill(QuadCurve({0, -29}, {3, -35}, {8, -33.5f}, 2.4f), hair);
      break;
    }
    case HairStyle::Sweep: {
      // Parted on the left and swept across to the right temple.
      ShapeRef mass = Ellipse({1, -4}, 26, 26.5f);
      ShapeRef swoop = Union({Ellipse({5, -13}, 16.5f, 5.2f, -0.25f), Triangle({10, -17}, {23, -16}, {20, -6})});
      c.Fill(Intersect(mass, Union({ShortCut(look, -14, 2.2f), swoop})), paint);
      c.Fill(QuadCurve({-9, -15}, {-6, -24}, {4, -28}, 1.0f), sheen);
      break;
    }
    case HairStyle::Spiky: {
      std::vector<ShapeRef> spikes{ShortCut(look, -11, 1.8f)};
      for (int i = 0; i < 5; ++i) {
        float x = -16 + i * 8.0f;
        // Bases overlap, being 10 wide at a spacing of 8. Tips reach -31, -33, -35, -33 and -31,
        // tallest in the middle, and lean 2 to the right.
        spikes.push_back(Grow(Triangle({x - 5, -22}, {x + 5, -22}, {x + 2, -35 + std::abs(i - 2) * 2.0f}), 1));
      }
      for (float x : {-10.0f, 0.0f, 10.0f}) spikes.push_back(Grow(Triangle({x - 4, -14}, {x + 4, -14}, {x + 1.5f, -8.5f}), 0.6f));
      c.Fill(Union(spikes), paint);
      break;
    }
    case HairStyle::Short:
      c.Fill(Union({ShortCut(look, -12.5f, 1.8f), Intersect(Ellipse({0, -3}, 25.6f, 26.8f), Ellipse({-9, -13}, 12, 4.5f, 0.2f))}), paint);
      c.Fill(Capsule({-9, -17}, {-7, -26}, 0.8f), sheen);
      break;
    case HairStyle::Crew:
      // Cropped close with a straight hairline.
      c.Fill(ShortCut(look, -14, 2.6f, 0), Lit(hair, {-20, -26}, {14, -4}, 0.28f));
      break;
    // Three cuts leave a patch on each side: the rounded window opens the face, the ellipse clears
    // the crown down to y = -8.5 at its centre, and the rectangle ends the hair at y = -1.
    case HairStyle::Balding:
      // Only the sides are left, and a shine on top.
      c.Fill(Subtract(Subtract(Ellipse({0, -3}, 26, 26.5f), RoundRect({0, 12}, 20, 26, 7)),
                      Union({Ellipse({0, -21}, 23, 12.5f), RectFromTo(-32, -1, 32, 40)})),
             hair);
      c.Fill(Ellipse({-8, -17}, 7, 2.4f, -0.3f), WithAlpha(kWhite, 0.55f));
      break;
    default:
      break;
  }
}

void Bow(Canvas& c, Vec at, const Rgba& colour) {
  c.Fill(Triangle(at, at + Vec{-6, -5}, at + Vec{-6, 5}), colour);
  c.Fill(Triangle(at, at + Vec{6, -5}, at + Vec{6, 5}), colour);
  // The knot comes last to cover the point where the two loops meet.
  c.Fill(Circle(at, 2.2f), Darken(colour, 0.1f));
}

}  // namespace

void DrawHairBehind(Canvas& c, const FaceLook& look) {
  const Paint hair = BackPaint(look.hairColor);
  switch (look.hair) {
    case HairStyle::Long:
      c.Fill(Union({Ellipse({0, 0}, 29, 30), RoundRect({0, 26}, 28, 22, 12)}), hair);
      break;
    case HairStyle::Buns:
      for (float s : {-1.0f, 1.0f}) c.Fill(Circle({s * 25, -16}, 9.5f), hair);
      break;
    case HairStyle::Bob:
      c.Fill(Union({Ellipse({0, 1}, 29.5f, 28), RoundRect({0, 12}, 28.5f, 11, 9)}), hair);
      break;
    case HairStyle::Ponytail:
      c.Fill(Ellipse({0, -1}, 26.5f, 27.5f), hair);
      // The smooth unions melt three ellipses into one tail on the right. Its root at (21, -21)
      // lies under the hair tie that DrawHairOnTop puts at (18, -22), so move them together.
      c.Fill(SmoothUnion(SmoothUnion(Ellipse({21, -21}, 8, 6.5f, -0.6f), Ellipse({29, -4}, 7, 14, -0.25f), 5),
                         Ellipse({29, 13}, 4.5f, 9, 0.2f), 5),
             Lit(look.hairColor, {20, -24}, {32, 20}, 0.15f));
      break;
    case HairStyle::Wavy: {
      std::vector<ShapeRef> waves{Ellipse({0, 0}, 29, 30), RoundRect({0, 20}, 26, 20, 12)};
      for (int i = 0; i < 5; ++i) {
        // Odd rows stand 2 units further out than even ones, which makes the edge ripple.
        for (float s : {-1.0f, 1.0f}) waves.push_back(Circle({s * (27.5f + (i % 2) * 2.0f), -6 + i * 9.0f}, 7));
      }
      c.Fill(Union(waves), hair);
      break;
    }
    case HairStyle::Shoulder:
      // Down to the shoulders, the ends flicking outwards.
      c.Fill(Union({Ellipse({0, 0}, 29.5f, 29), RoundRect({0, 18}, 28, 17, 10), Ellipse({-29, 33}, 6.5f, 3.6f, 0.35f),
                    Ellipse({29, 33}, 6.5f, 3.6f, -0.35f)}),
             hair);
      break;
    case HairStyle::Bun:
      // The bun and its shine are filled before the back hair, whose top at y = -25 then covers
      // the bun's lower part.
      c.Fill(Circle({0, -29}, 10.5f), Lit(look.hairColor, {-8, -38}, {8, -20}, 0.3f));
      c.Fill(Arc({0, -29}, 6, kPi * 1.1f, kPi * 1.7f, 1.1f), WithAlpha(Lighten(look.hairColor, 0.5f), 0.7f));
      c.Fill(Ellipse({0, 2}, 27.5f, 27), hair);
      break;
    case HairStyle::Perm:
      c.Fill(CurlCloud(2, 14, 26), hair);
      break;
    case HairStyle::Tuft:
    case HairStyle::Sweep:
    case HairStyle::Spiky:
    case HairStyle::Short:
    case HairStyle::Crew:
    case HairStyle::Balding:
      break;
  }
}

void DrawHairOnTop(Canvas& c, const FaceLook& look) {
  const Rgba hair = look.hairColor;
  const Paint paint = TopPaint(hair);
  switch (look.hair) {
    case HairStyle::Long:
      c.Fill(Fringe(-7, 16), paint);
      // Locks framing the face, rounded at the tips.
      for (float s : {-1.0f, 1.0f}) {
        // Clipped to the same ellipse that DrawHairBehind uses for this style, so the locks do not
        // stick out past the hair behind them.
        c.Fill(Intersect(Ellipse({0, 0}, 29, 30), RoundRect({s * 25.5f, 12}, 4.8f, 17, 4.8f)), hair);
      }
      break;
    case HairStyle::Buns:
      c.Fill(Fringe(-7, 16), paint);
      for (float s : {-1.0f, 1.0f}) c.Fill(Circle({s * 19, -11}, 2.6f), look.accent);
      break;
    case HairStyle::Bob:
    case HairStyle::Shoulder:
      c.Fill(SideSweep(8), paint);
      break;
    case HairStyle::Ponytail:
      c.Fill(SideSweep(6.5f), paint);
      c.Fill(Circle({18, -22}, 3.4f), look.accent);
      break;
    case HairStyle::Wavy:
      c.Fill(Curtain(-16), paint);
      for (float s : {-1.0f, 1.0f}) {
        c.Fill(Intersect(Ellipse({0, 0}, 30, 31),
                         Union({Circle({s * 25, -4}, 5.2f), Circle({s * 26.5f, 5}, 5.2f), Circle({s * 25.5f, 14}, 4.8f)})),
               hair);
      }
      break;
    case HairStyle::Bun:
      c.Fill(Curtain(-15), Lit(hair, {-20, -26}, {10, -6}, 0.3f));
      break;
    case HairStyle::Perm: {
      std::vector<ShapeRef> curls{RectFromTo(-30, -40, 30, -17)};
      for (float x = -17; x <= 17.1f; x += 8.5f) curls.push_back(Circle({x, -15.5f}, 5.4f));
      c.Fill(Intersect(Ellipse({0, -2}, 26.5f, 28.5f), Union(curls)), paint);
      // Starting half a step in from the first curl at -17 gives four highlights, each centred
      // between two of the five curls.
      for (float x = -12.75f; x <= 12.8f; x += 8.5f) {
        c.Fill(Arc({x, -21}, 3.2f, kPi * 1.1f, kPi * 1.7f, 1.0f), WithAlpha(Lighten(hair, 0.35f), 0.6f));
      }
      break;
    }
    case HairStyle::Tuft:
    case HairStyle::Sweep:
    case HairStyle::Spiky:
    case HairStyle::Short:
    case HairStyle::Crew:
    case HairStyle::Balding:
      ShortHair(c, look);
      break;
  }
}

void DrawHeadwear(Canvas& c, const FaceLook& look) {
  // The angles lie evenly about 1.5 pi, the top of the head. The extras are separate tests, so
  // several can be worn at once, with later ones painted over earlier ones.
  if (look.Has(Extra::Headband)) c.Fill(Arc({0, -1}, 24.5f, kPi * 1.12f, kPi * 1.88f, 3.2f), look.accent);
  if (look.Has(Extra::Bow)) Bow(c, {16, -18}, look.accent);
  if (look.Has(Extra::Clip)) {
    c.Fill(Grow(Star({-15, -15}, 3.6f, 1.7f, 5), 0.4f), Darken(look.accent, 0.06f));
    c.Fill(Circle({-15, -15}, 0.9f), WithAlpha(kWhite, 0.8f));
  }
  if (look.Has(Extra::Beret)) {
    const Rgba felt = Darken(Saturate(look.accent, 1.1f), 0.12f);
    c.Fill(Ellipse({-3, -25}, 22, 8.5f, -0.15f), Lit(felt, {-20, -32}, {14, -18}, 0.22f));
    c.Fill(Capsule({-1, -33}, {0, -36}, 1.4f), felt);
  }
  if (look.Has(Extra::Headphones)) {
    const Rgba band = Hex(0x4A4166);
    c.Fill(Arc({0, -3}, 28, kPi * 1.1f, kPi * 1.9f, 2.8f), band);
    for (float s : {-1.0f, 1.0f}) {
      // The gradient's ends shift with the cup but are not mirrored, so both cups are shaded in
      // the same direction.
      c.Fill(RoundRect({s * 26.5f, 5}, 4.6f, 7.5f, 3.5f), Lit(look.accent, {s * 26.5f - 4, -2}, {s * 26.5f + 4, 12}, 0.2f));
      c.Fill(RoundRect({s * 28.5f, 5}, 1.2f, 4.5f, 1.2f), WithAlpha(kWhite, 0.55f));
    }
  }
}

}  // namespace content_gen
