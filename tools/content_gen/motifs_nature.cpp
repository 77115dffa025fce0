// Nature and weather motifs: flower, tree, leaf, sun, moon, stars, rainbow, cloud,
// rain, snowman, mountain, sea.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// Six petals sit 60 degrees apart. Each centre is 0.62r out with a half-length of 0.42r, so a
// petal spans 0.20r to 1.04r. The 0.4r disc is painted after them to cover their inner ends.
void Blossom(Canvas& c, Vec centre, float r, const Rgba& petal, bool face) {
  for (int i = 0; i < 6; ++i) {
    float a = i * kPi / 3 - kPi / 2;
    c.Fill(Ellipse(Polar(centre, r * 0.62f, a), r * 0.42f, r * 0.3f, a), Lit(petal, centre, Polar(centre, r, a), 0.3f));
  }
  c.Fill(Circle(centre, r * 0.4f), Lit(kYellow, centre + Vec{-r * 0.3f, -r * 0.3f}, centre + Vec{r * 0.3f, r * 0.3f}));
  if (face) {
    Eyes(c, centre + Vec{-r * 0.14f, -r * 0.04f}, centre + Vec{r * 0.14f, -r * 0.04f}, r * 0.055f);
    Smile(c, centre + Vec{0, r * 0.06f}, r * 0.09f, r * 0.035f);
  }
}

void DrawFlower(Canvas& c) {
  c.Fill(QuadCurve({2, 30}, {-2, 8}, {0, -10}, 3.2f), kLeaf);
  c.Fill(QuadCurve({16, 30}, {20, 16}, {22, 6}, 2.4f), kLeaf);
  // Two equal circles that overlap leave a pointed lens. Here the centres are 12.8 apart with
  // radius 10, so the leaf is 20 - 12.8 = 7.2 thick. Moving the centres apart thins it, and at 20
  // it vanishes.
  c.Fill(Intersect(Circle({-6, 12}, 10), Circle({-16, 20}, 10)), kGreen);
  c.Fill(Intersect(Circle({8, 18}, 9), Circle({16, 10}, 9)), kGreen);
  Blossom(c, {0, -14}, 24, Hex(0xFFA9C2), true);
  Blossom(c, {22, 4}, 11, Hex(0xC3B2FF), false);
  ShapeRef pot = Grow(Polygon({{-19, 30}, {19, 30}, {14, 46}, {-14, 46}}), 1.5f);
  c.Fill(pot, Paint::Linear({-20, 0}, Hex(0xF3A27B), {20, 0}, Hex(0xE0835E)));
  // The rim covers y 26 to 34, which hides both the pot's top edge and the stem ends at y 30. It
  // has to stay last.
  c.Fill(RoundRect({0, 30}, 22, 4, 2.5f), Hex(0xF7B08C));
}

// DrawAutumnTree in motifs_plants.cpp repeats these trunk, branch and canopy numbers with other
// colours. Change the outline in both places if the two trees are to keep matching.
void DrawTree(Canvas& c) {
  c.Fill(Ellipse({0, 45}, 34, 5), Hex(0xA7DE9B));
  c.Fill(Grow(Polygon({{-5, 44}, {5, 44}, {4, 8}, {-4, 8}}), 1.5f), Lit(kBrown, {-5, 0}, {5, 0}, 0.1f));
  c.Fill(Capsule({1, 24}, {11, 14}, 2), kBrown);
  ShapeRef canopy = Union({Circle({0, -16}, 25), Circle({-20, -2}, 18), Circle({20, -2}, 18), Circle({0, 4}, 18),
                           Circle({-12, -30}, 13), Circle({13, -30}, 13)});
  c.Fill(canopy, Paint::Radial({-10, -26}, 52, Hex(0x9EE39C), Hex(0x56B86E)));
  // Every dot lies wholly inside one canopy circle. The tightest is {2, -36}: 20.1 from the centre
  // of the 25-radius circle, plus its own radius 4, makes 24.1.
  for (Vec p : {Vec{-14, -14}, Vec{10, -24}, Vec{16, 2}, Vec{-6, 4}, Vec{2, -36}}) {
    c.Fill(Circle(p, 4), kRed);
    c.Fill(Circle(p + Vec{-1.2f, -1.2f}, 1.1f), WithAlpha(kWhite, 0.7f));
  }
}

void DrawLeaf(Canvas& c) {
  auto leaf = [&](Vec at, float size, float angle, const Rgba& a, const Rgba& b) {
    // Coordinates below are for a leaf of size 40, so size 22 scales them by 0.55. The scope
    // object needs its name: an unnamed temporary would be destroyed at the end of this statement,
    // before any fill.
    TransformScope scope(c, Transform{at, size / 40.0f, angle});
    // The lens is 40 - 22 = 18 to each side and about 33.4 up and down. The midrib runs on to y
    // 40, past the lower tip, and so doubles as the stalk.
    ShapeRef shape = Intersect(Circle({-22, 0}, 40), Circle({22, 0}, 40));
    c.Fill(shape, Paint::Linear({-10, -30}, a, {10, 30}, b));
    c.Fill(Polyline({{0, -28}, {0, 40}}, 2.2f), WithAlpha(kWhite, 0.6f));
    for (float y : {-16.0f, -4.0f, 8.0f, 20.0f}) {
      // Side veins shorten away from the middle to stay within the narrowing blade: y -4 gives
      // 10.8, y 20 gives 6.
      float w = 12 - std::abs(y) * 0.3f;
      c.Fill(Polyline({{0, y + 6}, {-w, y - 2}}, 1.6f), WithAlpha(kWhite, 0.45f));
      c.Fill(Polyline({{0, y + 6}, {w, y - 2}}, 1.6f), WithAlpha(kWhite, 0.45f));
    }
  };
  leaf({14, 10}, 22, 0.9f, Hex(0xFFC46B), Hex(0xF08A4B));
  leaf({-6, -2}, 40, -0.6f, Hex(0x9EE39C), Hex(0x4FAE66));
}

void DrawSun(Canvas& c) {
  Glow(c, {0, 0}, 44, Hex(0xFFE9A8, 0.8f));
  for (int i = 0; i < 12; ++i) {
    float a = i * kPi / 6;
    // The rounded ray starts at 31 - 3.6 = 27.4, which leaves a 1.4 gap around the 26-radius disc.
    c.Fill(Capsule(Polar({0, 0}, 31, a), Polar({0, 0}, 41, a), 3.6f), Hex(0xFFC04D));
  }
  c.Fill(Circle({0, 0}, 26), Paint::Radial({-8, -8}, 36, Hex(0xFFE58A), Hex(0xFFC04D)));
  HappyEyes(c, {-9, -3}, {9, -3}, 3.8f, 2.2f);
  Blush(c, {-15, 6}, {15, 6}, 4.5f, 2.8f);
  Smile(c, {0, 4}, 6, 2.2f);
}

void DrawMoon(Canvas& c) {
  // The bite's centre is 20 from the moon's, so the crescent is 20 + 32 - 27 = 25 wide at its
  // thickest, on the lower left. The face is placed in that part, with room for one eye only.
  ShapeRef moon = Subtract(Circle({-4, 2}, 32), Circle({12, -10}, 27));
  Glow(c, {-10, 8}, 30, Hex(0xFFF1B8, 0.45f));
  c.Fill(moon, Paint::Linear({-30, -20}, Hex(0xFFF1B0), {10, 30}, Hex(0xFFD35C)));
  c.Fill(Arc({-19, 5}, 3.5f, kPi * 0.15f, kPi * 0.85f, 1.8f), kInk);
  c.Fill(Ellipse({-22, 13}, 4, 2.5f), kBlush);
  c.Fill(Arc({-10, 17}, 4, kPi * 0.1f, kPi * 0.7f, 1.8f), kInk);
  // The first element spells out its type because the loop deduces the list's element type from
  // it. The bare braces after it then convert to the same pair.
  for (auto [p, r] : {std::pair<Vec, float>{{26, 12}, 6}, {{20, -30}, 4}, {{34, -12}, 3}, {{-30, -34}, 3.5f}}) {
    c.Fill(Grow(Star(p, r, r * 0.45f, 5), r * 0.15f), Hex(0xFFE07A));
  }
}

void DrawStars(Canvas& c) {
  c.Fill(Polyline({{-44, 30}, {-4, 4}}, 5), WithAlpha(kWhite, 0.5f), {2, 1});
  c.Fill(Grow(Star({0, 0}, 16, 7, 5), 2), Paint::Linear({-10, -10}, Hex(0xFFEFA0), {10, 10}, Hex(0xFFC84D)));
  const std::pair<Vec, float> others[] = {{{-26, -22}, 10}, {{26, -26}, 8}, {{28, 18}, 11}, {{-8, 32}, 6}, {{6, -38}, 5}};
  const Rgba colours[] = {Hex(0xFFB3C7), Hex(0xA9D4FF), Hex(0xC3B2FF), Hex(0xFFD66B), Hex(0x9FE3C5)};
  // Positions and colours are matched by index and the bound is a literal, so a new star needs an
  // entry in both arrays and a higher bound.
  for (size_t i = 0; i < 5; ++i) {
    auto [p, r] = others[i];
    // The turn grows by 0.3 radians per star, up to 1.2. A five-pointed star looks the same again
    // after 1.257, so no two share a tilt.
    c.Fill(Grow(Star(p, r, r * 0.45f, 5, -kPi / 2 + i * 0.3f), r * 0.12f), colours[i]);
  }
  for (Vec p : {Vec{-36, 4}, Vec{40, -4}, Vec{-20, 40}}) c.Fill(Sparkle(p, 5), kWhite);
}

void DrawRainbow(Canvas& c) {
  const Rgba bands[] = {Hex(0xFF8A8A), Hex(0xFFB86B), Hex(0xFFE07A), Hex(0x9FE3A0), Hex(0x8EC5FF), Hex(0xB9A2FF)};
  // Radii step down 40, 34.4, 28.8 and so on to 12. The step of 5.6 is less than the stroke of 6,
  // so neighbouring bands overlap and no background shows between them.
  for (int i = 0; i < 6; ++i) c.Fill(Arc({0, 22}, 40 - i * 5.6f, kPi, 2 * kPi, 6), bands[i]);
  for (float x : {-34.0f, 34.0f}) c.Fill(Cloud({x, 24}, 34), VGrad(kWhite, Hex(0xE8EEF8), 10, 34));
}

void DrawCloud(Canvas& c) {
  c.Fill(Cloud({0, 4}, 88), VGrad(kWhite, Hex(0xDDE7F5), -30, 28));
  HappyEyes(c, {-11, 4}, {11, 4}, 3.6f, 2);
  Blush(c, {-19, 12}, {19, 12}, 4.5f, 2.6f);
  Smile(c, {0, 9}, 4, 2);
}

void DrawRain(Canvas& c) {
  c.Fill(Cloud({0, -18}, 84), VGrad(Hex(0xEEF2FA), Hex(0xB9C8DF), -40, 6));
  const Rgba drop = Hex(0x7FB8F5);
  const Vec drops[] = {{-26, 18}, {-8, 26}, {10, 16}, {28, 24}, {-18, 40}, {2, 44}, {20, 40}};
  for (Vec d : drops) c.Fill(Teardrop(d, 3.6f, 10), drop);
  c.Fill(Ellipse({0, 47}, 26, 3), WithAlpha(drop, 0.4f));
}

void DrawSnowman(Canvas& c) {
  const Paint snow = VGrad(kWhite, Hex(0xDDE8F7), -20, 48);
  // Arms go down before the body, whose circle then covers their shoulders: {-18, 18} is 20.6 from
  // its centre, just within the radius of 21.
  c.Fill(Polyline({{-18, 18}, {-36, 6}, {-40, -2}}, 2.4f), kDarkBrown);
  c.Fill(Polyline({{18, 18}, {36, 6}, {42, 8}}, 2.4f), kDarkBrown);
  c.Fill(Circle({0, 28}, 21), snow);
  c.Fill(Circle({0, -6}, 16), snow);
  for (float y : {20.0f, 30.0f}) c.Fill(Circle({0, y}, 2.2f), kInk);
  c.Fill(RoundRect({0, -24}, 17, 3, 1.5f), Hex(0x6B5B95));
  c.Fill(RoundRect({0, -33}, 11, 9, 2.5f), Hex(0x7D6BAA));
  c.Fill(RoundRect({0, -27}, 11, 2, 1), kRose);
  Eyes(c, {-6, -9}, {6, -9}, 2.2f);
  c.Fill(Grow(Triangle({-1, -4}, {-1, 0}, {13, -1}), 0.8f), Hex(0xFF9A4A));
  Blush(c, {-10, -1}, {10, -1}, 3, 1.8f);
  // The scarf covers the seam where the head, ending at y 10, overlaps the body, starting at y 7.
  c.Fill(Capsule({-14, 8}, {14, 8}, 3.6f), kCoral);
  c.Fill(Grow(Polygon({{6, 8}, {12, 8}, {16, 22}, {9, 22}}), 1.5f), Hex(0xF07A70));
  for (Vec p : {Vec{-36, -30}, Vec{34, -36}, Vec{40, -12}, Vec{-42, 24}}) c.Fill(Circle(p, 2.2f), kWhite);
}

void DrawMountain(Canvas& c) {
  c.Fill(Circle({26, -24}, 10), Hex(0xFFD66B));
  ShapeRef back = Grow(Triangle({0, 40}, {28, -14}, {56, 40}), 2);
  c.Fill(Moved(back, {-8, 0}), Paint::Linear({0, -14}, Hex(0xB9C6F2), {0, 40}, Hex(0x9AA9E6)));
  ShapeRef main = Grow(Triangle({-48, 40}, {-10, -34}, {28, 40}), 2);
  c.Fill(main, Paint::Linear({-30, 0}, Hex(0xA5B4EE), {20, 0}, Hex(0x8795DA)));
  // Only the zigzag lower edge of this polygon shows. Its top and sides overshoot the peak, and
  // the intersection trims them to the slope.
  ShapeRef cap = Intersect(main, Polygon({{-40, -40}, {20, -40}, {6, -10}, {-2, -16}, {-10, -8}, {-18, -16}, {-26, -10}}));
  c.Fill(cap, kWhite);
  // The shift of -8 must equal the one used to paint the back peak, or its snow slides off the
  // slope.
  c.Fill(Intersect(Moved(back, {-8, 0}), Polygon({{0, -20}, {40, -20}, {32, 0}, {26, -4}, {18, 2}, {10, -6}})), kWhite);
  // Both circles rise above y 32, where the strip cuts them flat. Between them the green dips to
  // about y 43 near x -3.
  c.Fill(Intersect(RoundRect({0, 40}, 48, 8, 8), Union({Circle({-30, 60}, 32), Circle({24, 64}, 34)})), kGreen);
}

void DrawSea(Canvas& c) {
  c.Fill(Circle({24, -20}, 12), Hex(0xFFD66B));
  // Sailboat
  c.Fill(Polyline({{-4, -36}, {-4, 10}}, 2), kDarkBrown);
  c.Fill(Grow(Triangle({-2, -34}, {-2, 6}, {22, 6}), 1.5f), kWhite);
  c.Fill(Grow(Triangle({-6, -26}, {-6, 6}, {-24, 6}), 1.5f), Hex(0xFFB3C7));
  c.Fill(Polygon({{-30, 10}, {24, 10}, {16, 22}, {-22, 22}}), kCoral);
  const Rgba waves[] = {Hex(0x9CCBFF), Hex(0x7DB6F5), Hex(0x5FA0EB)};
  // Rows are painted from back to front. Each fills down to y 46 and the next covers its lower
  // part, while the first hides the bottom of the hull.
  for (int row = 0; row < 3; ++row) {
    float y = 18 + row * 9.0f;
    std::vector<ShapeRef> scallops{RectFromTo(-46, y + 3, 46, 46, 0)};
    // A step of 11.5 is less than the circle's width of 12.8, so the crests join. Each row moves 4
    // units further right to keep crests from lining up.
    for (float x = -46; x <= 46; x += 11.5f) scallops.push_back(Circle({x + row * 4, y + 3}, 6.4f));
    c.Fill(Intersect(Union(scallops), RoundRect({0, 32}, 46, 15, 15)), waves[row]);
  }
}

}  // namespace

// Entries are appended and whatever the vector already holds is kept. The drawing functions have
// internal linkage, so a motif left out of this list cannot be reached by name from another file.
void AddNatureMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"flower", DrawFlower});
  t.push_back({"tree", DrawTree});
  t.push_back({"leaf", DrawLeaf});
  t.push_back({"sun", DrawSun});
  t.push_back({"moon", DrawMoon});
  t.push_back({"stars", DrawStars});
  t.push_back({"rainbow", DrawRainbow});
  t.push_back({"cloud", DrawCloud});
  t.push_back({"rain", DrawRain});
  t.push_back({"snowman", DrawSnowman});
  t.push_back({"mountain", DrawMountain});
  t.push_back({"sea", DrawSea});
}

}  // namespace content_gen
