// Animal motifs: cat, dog, rabbit, bird, fish, kittens, cat_in_tree, starfish. Pointed
// ears, floppy ears, long ears, a beak and fins: the silhouettes tell them apart before
// the details do.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// A cat sitting, facing us; colours vary (年糕 is orange, a kitten can be white).
struct CatColours {
  // The fur colour fills tail, body, ears and head, stripes the forehead and cheek marks, and
  // light the belly, feet and muzzle.
  Rgba fur, stripes, light;
};
const CatColours kOrangeCat{Hex(0xFFB36B), Hex(0xF08F45), Hex(0xFFE6C9)};
const CatColours kWhiteKitten{Hex(0xFFFFFF), Hex(0xE3DCEB), Hex(0xFFF4F0)};

// Paints from back to front: tail, body, feet, ears, head, then the face. The order matters
// because the head hides the ears' lower edges and the top of the body. All positions are in the
// local box, so callers resize or move the whole cat with a TransformScope.
void CatFigure(Canvas& c, const CatColours& k) {
  const Rgba fur = k.fur, dark = k.stripes, light = k.light;
  c.Fill(CubicCurve({18, 40}, {44, 40}, {46, 14}, {34, 4}, 9), fur);
  c.Fill(Ellipse({0, 27}, 24, 20), Lit(fur, {-20, 8}, {10, 40}));
  c.Fill(Ellipse({0, 31}, 13, 14), light);
  c.Fill(Ellipse({-10, 45}, 8, 4.5f), light);
  c.Fill(Ellipse({10, 45}, 8, 4.5f), light);
  ShapeRef ear = Grow(Triangle({-27, -14}, {-21, -40}, {-5, -27}), 2.5f);
  // Only the left ear is spelled out; mirroring about x = 0 adds the right one, and the pink inner
  // ears below work the same way.
  c.Fill(MirroredX(ear, 0), fur);
  c.Fill(MirroredX(Triangle({-22, -19}, {-19.5f, -33}, {-11, -26}), 0), Hex(0xFFB8C6));
  c.Fill(Ellipse({0, -8}, 28, 23), Lit(fur, {-20, -28}, {10, 12}));
  // The outer marks lean inward: the one at x = -7 ends at -5.6, while the middle one stays
  // upright.
  for (float x : {-7.0f, 0.0f, 7.0f}) c.Fill(Capsule({x, -30}, {x * 0.8f, -24}, 1.8f), dark);
  c.Fill(Capsule({-27, -2}, {-20, -2}, 1.8f), dark);
  c.Fill(Capsule({27, -2}, {20, -2}, 1.8f), dark);
  c.Fill(Ellipse({0, 1}, 13, 8), light);
  Eyes(c, {-10, -9}, {10, -9}, 3.6f);
  Blush(c, {-17, 4}, {17, 4}, 4.5f, 2.8f);
  c.Fill(Grow(Triangle({-2.6f, -2}, {2.6f, -2}, {0, 0.8f}), 1), Hex(0xFF8FA3));
  CatMouth(c, {0, 1.8f}, 2.6f, 1.5f);
  const Rgba whisker = WithAlpha(kInk, 0.55f);
  // The sign s flips x, so one set of numbers gives the whiskers of both cheeks.
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Polyline({{s * 13, 0}, {s * 30, -4}}, 1.1f), whisker);
    c.Fill(Polyline({{s * 13, 3}, {s * 30, 5}}, 1.1f), whisker);
  }
}

void DrawCat(Canvas& c) { CatFigure(c, kOrangeCat); }

// The orange cat and a small white kitten leaning on it.
void DrawKittens(Canvas& c) {
  {
    // The block ends this transform before the kitten's begins, so the kitten is placed in the
    // motif's own units and not inside the big cat's.
    TransformScope big(c, Transform{{-12, 2}, 0.86f, 0});
    CatFigure(c, kOrangeCat);
  }
  // The feet at y = 45 land at 45 * 0.5 + 22 = 44.5, a little lower than the big cat's 45 * 0.86 +
  // 2 = 40.7, so the kitten sits in front.
  TransformScope small(c, Transform{{26, 22}, 0.5f, 0});
  CatFigure(c, kWhiteKitten);
}

// Up a bare winter tree: a snowy branch across the picture, the cat clinging to it.
void DrawCatInTree(Canvas& c) {
  const Rgba bark = Hex(0x9C6B4E), snow = Hex(0xFFFFFF);
  c.Fill(Grow(Polygon({{-46, 50}, {-32, 50}, {-35, -50}, {-43, -50}}), 1.5f), Lit(bark, {-46, 0}, {-32, 0}, 0.15f));
  c.Fill(TaperedCapsule({-36, 16}, {48, 2}, 5.5f, 2.2f), bark);
  c.Fill(TaperedCapsule({-38, -18}, {-14, -38}, 3, 1.2f), bark);
  c.Fill(TaperedCapsule({26, 6}, {38, -16}, 2.2f, 1), bark);
  // The snow follows the branch but lies about 4 to 5 units higher, so it covers only the upper
  // side; change the two lines together.
  c.Fill(Capsule({-34, 11}, {46, -2}, 2.4f), snow);
  c.Fill(Capsule({-36, -22}, {-16, -39}, 1.6f), snow);
  c.Fill(Capsule({27, 1}, {37, -17}, 1.2f), snow);
  c.Fill(Capsule({-44, -44}, {-44, 30}, 1.2f), WithAlpha(snow, 0.8f));
  {
    // The feet at y = 45 come to 45 * 0.62 - 14 = 13.9, which puts them across the branch, whose
    // middle is at y = 9 under the cat. The front paws come after this scope and so use unscaled
    // positions.
    TransformScope cat(c, Transform{{6, -14}, 0.62f, 0});
    CatFigure(c, kOrangeCat);
  }
  // Front paws wrapped over the branch.
  c.Fill(Ellipse({-2, 12}, 5, 3.2f), kOrangeCat.light);
  c.Fill(Ellipse({12, 10}, 5, 3.2f), kOrangeCat.light);
  // Snowflakes go last so that they fall in front of the tree and the cat.
  for (Vec p : {Vec{-40, -30}, Vec{34, -38}, Vec{42, 20}, Vec{-18, 34}, Vec{20, 36}, Vec{-6, -44}}) c.Fill(Circle(p, 1.8f), snow);
}

// A starfish on the sand: five soft arms, a bumpy back, not the yellow star of the sky.
void DrawStarfish(Canvas& c) {
  c.Fill(Ellipse({0, 40}, 44, 8), Hex(0xF6DDB0));
  for (Vec p : {Vec{-34, 38}, Vec{30, 42}, Vec{-12, 44}}) c.Fill(Circle(p, 1.2f), Hex(0xE2C08C));
  // A little shell beside it.
  c.Fill(Wedge({32, 34}, 7, kPi * 1.05f, kPi * 1.95f), Hex(0xFFD1DC));
  // The ribs stay within the shell: their angles lie between its edges at 1.05 and 1.95 pi, and
  // 6.5 is shorter than its radius of 7.
  for (float a : {1.2f, 1.5f, 1.8f}) c.Fill(Polyline({{32, 34}, Polar({32, 34}, 6.5f, a * kPi)}, 0.8f), Hex(0xF2A7BA));
  // Turned by -pi / 2 so that one arm points up, then tilted by 0.12 radians to look less stiff.
  ShapeRef body = Grow(Star({-4, 6}, 34, 13, 5, -kPi / 2 + 0.12f), 5);
  c.Fill(Moved(body, {1.5f, 3}), WithAlpha(Hex(0xC2553A), 0.35f), {2, 1});
  c.Fill(body, Paint::Radial({-10, -4}, 44, Hex(0xFFB07A), Hex(0xF0703F)));
  for (int arm = 0; arm < 5; ++arm) {
    // Repeats the centre, start angle and arm count of the body's star, so that the bumps run
    // along the arms. If the star is turned or moved, these numbers must follow.
    float a = -kPi / 2 + 0.12f + arm * 2 * kPi / 5;
    // Bumps shrink towards the tip: 2.4 - r * 0.04 gives 2.0 at r = 10 and 1.36 at r = 26.
    for (float r : {10.0f, 18.0f, 26.0f}) c.Fill(Circle(Polar({-4, 6}, r, a), 2.4f - r * 0.04f), Hex(0xFFE0C2));
  }
  Eyes(c, {-9, 4}, {1, 4}, 2.4f);
  c.Fill(Arc({-4, 8}, 2.6f, kPi * 0.15f, kPi * 0.85f, 1.2f), kInk);
}

void DrawDog(Canvas& c) {
  const Rgba fur = Hex(0xE9BE8F), ear = Hex(0x9C6B4E), light = Hex(0xFFF2E0);
  c.Fill(CubicCurve({18, 40}, {34, 42}, {38, 26}, {32, 18}, 7), fur);
  c.Fill(Ellipse({0, 28}, 22, 19), Lit(fur, {-20, 10}, {10, 44}));
  c.Fill(Ellipse({0, 32}, 12, 12), light);
  c.Fill(Ellipse({-10, 45}, 8, 4.5f), light);
  c.Fill(Ellipse({10, 45}, 8, 4.5f), light);
  c.Fill(Ellipse({0, -8}, 26, 23), Lit(fur, {-20, -28}, {10, 12}));
  c.Fill(Ellipse({11, -13}, 8.5f, 7.5f), Hex(0xC99467));
  // The ears are painted after the head, unlike the cat's, so they hang over its sides.
  c.Fill(MirroredX(Ellipse({-25, -4}, 8, 17, 0.35f), 0), Lit(ear, {-30, -20}, {-20, 10}));
  Eyes(c, {-9, -11}, {10, -11}, 3.6f);
  Blush(c, {-17, 2}, {17, 2}, 4.5f, 2.8f);
  c.Fill(Ellipse({0, 5}, 13, 9.5f), light);
  // The tongue comes before the mouth lines, which then cross its upper part and leave the rest
  // hanging below.
  c.Fill(Ellipse({0, 10.5f}, 3.6f, 4.6f), Hex(0xFF8FA3));
  c.Fill(Ellipse({0, 0}, 5.5f, 3.8f), kInk);
  c.Fill(Circle({-1.6f, -1.2f}, 1.2f), WithAlpha(kWhite, 0.8f));
  c.Fill(Polyline({{0, 3}, {0, 6.5f}}, 1.5f), kInk);
  c.Fill(Arc({-3.5f, 6}, 3.5f, 0.1f, kPi * 0.9f, 1.5f), kInk);
  c.Fill(Arc({3.5f, 6}, 3.5f, 0.1f, kPi * 0.9f, 1.5f), kInk);
  // The collar covers the line where the head, ending at y = 15, meets the body.
  c.Fill(Capsule({-15, 15.5f}, {15, 15.5f}, 3), kRose);
  c.Fill(Circle({0, 20}, 3.4f), kGold);
}

void DrawRabbit(Canvas& c) {
  const Rgba fur = Hex(0xFFFFFF), shade = Hex(0xEDE6F3), inner = Hex(0xFFB8C9);
  ShapeRef ear = TaperedCapsule({-9, -14}, {-15, -44}, 7, 6.5f);
  c.Fill(MirroredX(ear, 0), VGrad(fur, shade, -44, -10));
  c.Fill(MirroredX(TaperedCapsule({-9.5f, -19}, {-14.5f, -41}, 3.2f, 3.4f), 0), inner);
  c.Fill(Circle({21, 38}, 7), fur);
  c.Fill(Ellipse({0, 30}, 21, 17), VGrad(fur, shade, 14, 48));
  c.Fill(Ellipse({0, 1}, 24, 20), VGrad(fur, shade, -20, 22));
  Eyes(c, {-9, -1}, {9, -1}, 3.4f);
  Blush(c, {-15, 8}, {15, 8}, 4.5f, 2.6f);
  c.Fill(Ellipse({0, 5.5f}, 2.6f, 1.8f), Hex(0xFF8FA3));
  CatMouth(c, {0, 7.5f}, 2.3f, 1.3f);
  c.Fill(RoundRect({0, 12.5f}, 2.6f, 2.4f, 0.8f), kWhite);
  // The tooth is white on nearly white fur and would not show without this thin outline.
  c.Fill(Outline(RoundRect({0, 12.5f}, 2.6f, 2.4f, 0.8f), 0.8f), WithAlpha(kInk, 0.5f));
  // A carrot in its paws.
  c.Fill(MirroredX(Ellipse({-7, 2 - 2 + 18}, 4, 3), 0), Hex(0x7FCF8F));
  c.Fill(Grow(Triangle({-7, 24}, {7, 24}, {1, 44}), 1.5f), Hex(0xFFA05A));
  c.Fill(Polyline({{-3, 30}, {1, 31}}, 1), Hex(0xE8803A));
  c.Fill(Polyline({{-1, 36}, {2.5f, 37}}, 1), Hex(0xE8803A));
  // Painted over the carrot, so the paws seem to hold it.
  c.Fill(Ellipse({-11, 27}, 5.5f, 4.5f), fur);
  c.Fill(Ellipse({11, 27}, 5.5f, 4.5f), fur);
  c.Fill(Ellipse({-10, 46}, 7, 3.5f), shade);
  c.Fill(Ellipse({10, 46}, 7, 3.5f), shade);
}

void DrawBird(Canvas& c) {
  const Rgba body = Hex(0x8EC5FF), dark = Hex(0x5FA2F0), belly = Hex(0xFFF1C1);
  c.Fill(Capsule({-46, 36}, {46, 31}, 3.6f), Hex(0xB07A55));
  c.Fill(Ellipse({-30, 29}, 7, 3.5f, -0.5f), kGreen);
  c.Fill(Ellipse({34, 25}, 7, 3.5f, 0.5f), kGreen);
  c.Fill(Grow(Polygon({{-16, 12}, {-42, 0}, {-35, 11}, {-42, 20}}), 1.5f), dark);
  c.Fill(Polyline({{-4, 26}, {-5, 33}}, 2), Hex(0xFF9E4F));
  c.Fill(Polyline({{6, 26}, {6, 33}}, 2), Hex(0xFF9E4F));
  // The body comes after the tail and legs and hides their inner ends.
  c.Fill(Ellipse({0, 6}, 24, 22), Lit(body, {-16, -14}, {8, 26}));
  c.Fill(Ellipse({3, 14}, 14, 11.5f), belly);
  c.Fill(Ellipse({-9, 10}, 12, 7.5f, 0.55f), Lit(dark, {-16, 2}, {-2, 16}, 0.15f));
  c.Fill(Ellipse({-2, -16}, 3, 6, -0.3f), body);
  c.Fill(Ellipse({3, -16}, 2.6f, 5, 0.3f), body);
  // The bird is seen from the side, so both eye positions are the same and the two eyes fall on
  // one spot.
  Eyes(c, {9, -3}, {9, -3}, 3.3f);
  c.Fill(Ellipse({15, 5}, 3.6f, 2.3f), kBlush);
  c.Fill(Grow(Triangle({19, -3}, {30, 1}, {19, 5}), 1), Hex(0xFFA54F));
}

void DrawFish(Canvas& c) {
  const Rgba body = Hex(0xFF9A6B), fin = Hex(0xF27D4A);
  for (auto [p, r] : {std::pair<Vec, float>{{-38, -22}, 4}, {{-44, -34}, 2.8f}, {{-34, -40}, 2}}) {
    c.Fill(Outline(Circle(p, r), 1.4f), WithAlpha(kWhite, 0.9f));
  }
  c.Fill(Grow(Polygon({{16, 0}, {40, -17}, {35, 0}, {40, 17}}), 2), fin);
  c.Fill(Grow(Polygon({{-14, -14}, {2, -27}, {10, -13}}), 2), fin);
  c.Fill(Grow(Polygon({{-4, 14}, {8, 24}, {10, 12}}), 1.5f), fin);
  ShapeRef shape = Ellipse({-4, 0}, 26, 17);
  c.Fill(shape, Lit(body, {-20, -16}, {6, 16}));
  for (float x : {-15.0f, 4.0f}) {
    // Cutting the stripe with the body shape makes its ends follow the curved outline.
    ShapeRef band = Intersect(shape, RoundRect({x, 0}, 3.5f, 20, 3, -0.08f));
    // A slightly larger dark copy goes under the white stripe and shows as a thin rim around it.
    c.Fill(Grow(band, 0.8f), WithAlpha(kInk, 0.35f));
    c.Fill(band, kWhite);
  }
  Eyes(c, {-20, -4}, {-20, -4}, 3.2f);
  c.Fill(Arc({-27, 4}, 2.6f, kPi * 0.1f, kPi * 0.8f, 1.3f), kInk);
  c.Fill(Ellipse({-19, 5}, 3, 2), kBlush);
}

}  // namespace

// The names are the keys that DrawMotif compares with. MotifEntry keeps only a pointer to the
// text, so pass string literals or other text that outlives the table.
void AddAnimalMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"cat", DrawCat});
  t.push_back({"dog", DrawDog});
  t.push_back({"rabbit", DrawRabbit});
  t.push_back({"bird", DrawBird});
  t.push_back({"fish", DrawFish});
  t.push_back({"kittens", DrawKittens});
  t.push_back({"cat_in_tree", DrawCatInTree});
  t.push_back({"starfish", DrawStarfish});
}

}  // namespace content_gen
