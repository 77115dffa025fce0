// Food and drink motifs: coffee, tea, cake, ice_cream, pizza, noodles, apple, strawberry.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// Paints each food as a stack of filled shapes, from back to front, so that later fills hide the
// inner ends of handles, stems and spouts. Shapes are joined, cut or clipped first where a part
// must follow another's outline, as with waffle lines on a cone or noodles in a bowl. The draw
// functions share no state except the canvas they are given, and they become reachable by name
// once AddFoodMotifs has put them in the motif table.
void Steam(Canvas& c, float x, float y, float h) {
  c.Fill(CubicCurve({x, y}, {x - 6, y - h * 0.35f}, {x + 6, y - h * 0.6f}, {x, y - h}, 2.6f), WithAlpha(kWhite, 0.85f));
}

void DrawCoffee(Canvas& c) {
  const Rgba cup = Hex(0xFF9EB8), cupDark = Hex(0xF07C9C);
  c.Fill(Ellipse({0, 42}, 38, 7), Hex(0xE6DDEE));
  c.Fill(Ellipse({0, 40}, 38, 6.5f), kWhite);
  // The handle is a whole ring; the cup painted next covers its left side, so it looks attached.
  c.Fill(Outline(Ellipse({27, 17}, 9.5f, 10), 5.5f), cupDark);
  ShapeRef body = Grow(Polygon({{-24, 4}, {24, 4}, {17, 36}, {-17, 36}}), 2.5f);
  c.Fill(body, Paint::Linear({-26, 0}, Lighten(cup, 0.2f), {26, 0}, cupDark));
  c.Fill(Heart({0, 22}, 13), WithAlpha(kWhite, 0.9f));
  c.Fill(Ellipse({0, 3}, 27, 6.5f), Lighten(cup, 0.35f));
  // Rim, coffee and foam are nested ellipses of half-widths 27, 23 and 9, so each must follow the
  // wider one.
  c.Fill(Ellipse({0, 3.5f}, 23, 5), Hex(0x9A6446));
  c.Fill(Ellipse({0, 3.5f}, 9, 2.6f), Hex(0xF3DCC0));
  for (float x : {-9.0f, 2.0f, 12.0f}) Steam(c, x, -6, 26);
}

void DrawTea(Canvas& c) {
  const Rgba pot = Hex(0x8FDDBB), potDark = Hex(0x5FC59E);
  c.Fill(TaperedCapsule({12, 18}, {33, -2}, 6.5f, 3.5f), potDark);
  c.Fill(Outline(Ellipse({-31, 12}, 8, 12), 5), potDark);
  // The pot body covers the roots of the spout and handle painted above.
  c.Fill(Ellipse({-6, 14}, 27, 22), Lit(pot, {-26, -8}, {14, 34}));
  c.Fill(Capsule({-28, 14}, {16, 14}, 2.4f), WithAlpha(kWhite, 0.8f));
  for (float x : {-20.0f, -6.0f, 8.0f}) c.Fill(Circle({x, 22}, 2.2f), WithAlpha(kWhite, 0.8f));
  c.Fill(Ellipse({-6, -7}, 15, 4.5f), potDark);
  c.Fill(Circle({-6, -12}, 4.2f), Hex(0xFFD66B));
  c.Fill(Ellipse({-6, 37}, 18, 3.5f), potDark);
  // A small cup beside the pot.
  c.Fill(Grow(Polygon({{25, 30}, {43, 30}, {40, 44}, {28, 44}}), 1.5f), kWhite);
  c.Fill(Ellipse({34, 30}, 9.5f, 2.8f), Hex(0xE2B15E));
  Steam(c, 30, 24, 16);
  Steam(c, 38, 24, 14);
}

void DrawCake(Canvas& c) {
  c.Fill(Ellipse({0, 45}, 42, 6), Hex(0xE6DDEE));
  c.Fill(Ellipse({0, 43}, 42, 5.5f), kWhite);
  c.Fill(RoundRect({0, 28}, 33, 15, 6), Lit(Hex(0xFFB3C7), {-30, 14}, {30, 44}));
  // The circles reach below the strip by different amounts, to y = 26 at most, and read as drips.
  // Joining them first makes the icing a single fill.
  ShapeRef icing = Union({RoundRect({0, 15.5f}, 33, 4, 4), Circle({-22, 19}, 4), Circle({-8, 21}, 5), Circle({9, 19.5f}, 4),
                          Circle({23, 21}, 4.5f)});
  c.Fill(icing, kCream);
  c.Fill(RoundRect({0, 3}, 22, 11, 5), Lit(kCream, {-20, -8}, {20, 14}, 0.2f));
  ShapeRef topIcing = Union({RoundRect({0, -6}, 22, 3.5f, 3.5f), Circle({-13, -2}, 3.5f), Circle({0, -1}, 4.5f), Circle({13, -2.5f}, 3.5f)});
  c.Fill(topIcing, Hex(0xFF8FB1));
  for (float x : {-25.0f, -8.0f, 9.0f, 26.0f}) {
    c.Fill(Circle({x, 13}, 4.2f), kRed);
    c.Fill(Circle({x - 1.2f, 11.6f}, 1.2f), WithAlpha(kWhite, 0.7f));
  }
  const Rgba sprinkles[] = {kYellow, kMint, kSky, kLavender};
  for (int i = 0; i < 8; ++i) {
    // The eight sprinkles run from x = -26 to 25.8, and i % 3 puts them in turn at y = 30, 34 and
    // 38, all within the lower layer.
    float x = -26 + i * 7.4f, y = 30 + (i % 3) * 4.0f;
    c.Fill(Capsule({x, y}, {x + 2.5f, y - 1.5f}, 1), sprinkles[i % 4]);
  }
  const Rgba candles[] = {kSky, kYellow, kMint};
  for (int i = 0; i < 3; ++i) {
    float x = -10 + i * 10.0f;
    c.Fill(RoundRect({x, -14}, 2.4f, 7, 1.2f), candles[i]);
    Glow(c, {x, -27}, 7, Hex(0xFFE9A8, 0.7f));
    // The candle's top is at y = -14 - 7 = -21, so the flame starts just above it. The glow goes
    // under it and the paler core over it.
    c.Fill(Flame({x, -21.5f}, 2.8f, 11), Hex(0xFFB347));
    c.Fill(Flame({x, -22}, 1.4f, 6), Hex(0xFFF1B0));
  }
}

void DrawIceCream(Canvas& c) {
  const Rgba cone = Hex(0xF2C28B);
  ShapeRef coneShape = Grow(Triangle({-15, 6}, {15, 6}, {0, 46}), 2);
  c.Fill(coneShape, Lit(cone, {-14, 6}, {10, 40}, 0.15f));
  // Seven lines lean each way, 8 units apart, and are clipped to the cone. They cross the middle
  // height y = 25 at x = o, from -24 to 24.
  for (int i = -3; i <= 3; ++i) {
    float o = i * 8.0f;
    c.Fill(Intersect(coneShape, Polyline({{o - 20, 0}, {o + 20, 50}}, 1.3f)), Hex(0xD99B5F));
    c.Fill(Intersect(coneShape, Polyline({{o + 20, 0}, {o - 20, 50}}, 1.3f)), Hex(0xD99B5F));
  }
  ShapeRef mint = Union({Circle({0, -4}, 19), Circle({-14, 7}, 6), Circle({-4, 9}, 5.5f), Circle({7, 8.5f}, 6), Circle({16, 6}, 5)});
  c.Fill(mint, Lit(Hex(0xA8E6CF), {-14, -20}, {10, 10}));
  c.Fill(Circle({0, -25}, 15.5f), Lit(Hex(0xFFB3C7), {-10, -40}, {10, -12}));
  c.Fill(Ellipse({-6, -30}, 4, 2.5f, -0.6f), WithAlpha(kWhite, 0.6f));
  const Rgba sprinkles[] = {kYellow, kSky, kWhite, kLavender, kMint};
  for (int i = 0; i < 7; ++i) {
    // Angles run from 0.6 to 5.7 radians, less than a full turn, so the seven sprinkles circle the
    // scoop once without overlapping the first.
    float a = 0.6f + i * 0.85f;
    Vec p = Polar({0, -25}, 9.5f, a);
    c.Fill(Capsule(p, Polar(p, 2.6f, a * 2.1f), 1.1f), sprinkles[i % 5]);
  }
  c.Fill(QuadCurve({3, -40}, {5, -47}, {11, -49}, 1.6f), Hex(0x6FAE5E));
  // The stem starts at the cherry's centre, so the cherry is painted after it to hide that end.
  c.Fill(Circle({3, -40}, 5.2f), Lit(kRed, {0, -45}, {4, -36}));
  c.Fill(Circle({1.5f, -41.5f}, 1.4f), WithAlpha(kWhite, 0.8f));
}

void DrawPizza(Canvas& c) {
  const Vec centre{-3, -2};
  const float a0 = 0.15f, a1 = 0.95f;  // the missing slice
  ShapeRef whole = Circle(centre, 40);
  ShapeRef gap = Wedge(centre, 46, a0, a1);
  // Paints all layers of the pizza inside clip. It is called twice, once for the pizza without its
  // slice and once for the slice alone, so both parts carry the same toppings.
  auto pizzaLayers = [&](ShapeRef clip, Vec shift) {
    // Clips before moving: a topping cut by the edge of the slice keeps its other half on the
    // pizza. Moving first would shift the toppings against the cut.
    auto part = [&](ShapeRef s) { return Moved(Intersect(s, clip), shift); };
    c.Fill(part(Circle(centre, 40)), Lit(Hex(0xF0B968), {-30, -30}, {30, 30}, 0.15f));
    c.Fill(part(Circle(centre, 34.5f)), Hex(0xF26B4F));
    c.Fill(part(Circle(centre, 33)), Hex(0xFFD66B));
    const Vec pepperoni[] = {{-18, -16}, {8, -22}, {-22, 8}, {-4, 6}, {20, -4}, {-8, 24}, {14, 20}, {-2, -10}};
    for (Vec p : pepperoni) {
      Vec q = centre + p;
      c.Fill(part(Circle(q, 5.5f)), Hex(0xE8554E));
      c.Fill(part(Circle(q + Vec{-1.5f, -1.5f}, 1.3f)), Hex(0xFF8A7A));
    }
    const Vec basil[] = {{-10, -22}, {16, 6}, {-26, -4}, {4, 16}};
    for (size_t i = 0; i < 4; ++i) c.Fill(part(Ellipse(centre + basil[i], 4, 2.2f, i * 0.9f)), Hex(0x6FBF5E));
  };
  c.Fill(Circle(centre, 44), Hex(0xF5E6D3));
  c.Fill(Outline(Circle(centre, 44), 1.5f), Hex(0xE6D0B5));
  pizzaLayers(Subtract(whole, gap), {0, 0});
  // The slice is 0.04 radians narrower on each side than the gap, 0.72 against 0.8, so it looks
  // loose. Its shadow falls on the pizza and plate, and so comes before the slice.
  c.Shadow(Moved(Intersect(whole, Wedge(centre, 46, a0 + 0.04f, a1 - 0.04f)), {8, 8}), {1, 2}, 3, Hex(0x7A4A2A, 0.25f));
  pizzaLayers(Wedge(centre, 46, a0 + 0.04f, a1 - 0.04f), {8, 8});
  // These angles lie outside the gap of 0.15 to 0.95, and length 34 stops the cuts just short of
  // the crust.
  for (float a : {-2.0f, 2.4f, -0.7f}) c.Fill(Polyline({centre, Polar(centre, 34, a)}, 1.2f), Hex(0xF7C66B));
}

void DrawNoodles(Canvas& c) {
  const Rgba bowl = Hex(0xFF9E9E);
  for (float x : {-14.0f, 2.0f, 16.0f}) Steam(c, x, -14, 26);
  c.Fill(Ellipse({0, 6}, 42, 10), Hex(0xEF8585));
  c.Fill(Ellipse({0, 6.5f}, 39, 8.5f), Hex(0xF7C873));
  // A little smaller than the soup under it, so the clipped noodles leave a narrow edge of soup
  // showing.
  ShapeRef broth = Ellipse({0, 6.5f}, 38, 8);
  for (int i = 0; i < 6; ++i) {
    float y = 1 + i * 2.3f;
    c.Fill(Intersect(broth, CubicCurve({-36, y}, {-14, y - 5}, {8, y + 5}, {36, y}, 2.2f)), Hex(0xFFEBAE));
  }
  c.Fill(Ellipse({17, 4}, 9, 5.5f), kWhite);
  c.Fill(Circle({17, 4.5f}, 3.8f), Hex(0xFFB23F));
  c.Fill(Circle({-18, 3}, 5.5f), kWhite);
  c.Fill(Outline(Circle({-18, 3}, 2.8f), 1.3f), kPink);
  for (Vec p : {Vec{-4, 2}, Vec{2, 8}, Vec{-10, 9}, Vec{8, 1}}) c.Fill(Outline(Circle(p, 1.6f), 1.1f), kLeaf);
  c.Fill(Capsule({-10, -42}, {22, 4}, 2.2f), Hex(0xB07A4F));
  c.Fill(Capsule({-1, -45}, {28, 2}, 2.2f), Hex(0xC8915F));
  // Keeps only the part of the ellipse below y = 7. Painted after the soup and toppings, it hides
  // the front of the rim and leaves the food visible above.
  ShapeRef basin = Intersect(Ellipse({0, 6}, 42, 36), RectFromTo(-46, 7, 46, 50));
  c.Fill(basin, Paint::Linear({-40, 0}, Lighten(bowl, 0.15f), {40, 0}, Darken(bowl, 0.08f)));
  c.Fill(Intersect(basin, RectFromTo(-46, 18, 46, 22)), WithAlpha(kWhite, 0.85f));
  for (float x : {-24.0f, -8.0f, 8.0f, 24.0f}) c.Fill(Circle({x, 30}, 2.4f), WithAlpha(kWhite, 0.7f));
  c.Fill(RoundRect({0, 43}, 14, 3.5f, 2), Darken(bowl, 0.1f));
}

void DrawApple(Canvas& c) {
  ShapeRef body = SmoothUnion(Circle({-11, 8}, 24), Circle({11, 8}, 24), 8);
  // Cuts the dent at the top; its lowest point is y = -20 + 7 = -13, close to where the stem
  // begins.
  body = Subtract(body, Circle({0, -20}, 7));
  c.Fill(body, Paint::Radial({-12, -4}, 46, Hex(0xFF8A8A), Hex(0xE8454F)));
  c.Fill(QuadCurve({0, -14}, {-1, -24}, {3, -32}, 3), Hex(0x8E5F45));
  // The overlap of two circles is a lens with two pointed ends, which serves as the leaf.
  ShapeRef leaf = Intersect(Circle({12, -34}, 11), Circle({18, -22}, 11));
  c.Fill(leaf, Paint::Linear({10, -32}, Hex(0x9BE08C), {20, -22}, Hex(0x5FBF5E)));
  c.Fill(Ellipse({-18, -2}, 5, 9, 0.5f), WithAlpha(kWhite, 0.55f));
  c.Fill(Circle({-12, -12}, 2), WithAlpha(kWhite, 0.7f));
}

void DrawStrawberry(Canvas& c) {
  ShapeRef body = SmoothUnion(Ellipse({0, -2}, 27, 20), Grow(Triangle({-18, 6}, {18, 6}, {0, 38}), 5), 10);
  c.Fill(body, Paint::Radial({-8, -8}, 50, Hex(0xFF7A86), Hex(0xE8404F)));
  for (int row = 0; row < 5; ++row) {
    // Integer division gives 5, 5, 4, 4 and 3 seeds, fewer as the berry narrows.
    int count = 5 - row / 2;
    for (int i = 0; i < count; ++i) {
      float y = -4 + row * 8.0f;
      float span = 40 - row * 7.0f;
      // Centres each seed in an equal share of the span: row 0 gives -16, -8, 0, 8 and 16. Odd
      // rows move 2 units right so the seeds do not line up.
      float x = -span / 2 + span * (i + 0.5f) / count + (row % 2) * 2.0f;
      c.Fill(Ellipse({x, y}, 1.4f, 2.2f), Hex(0xFFE8A0));
    }
  }
  c.Fill(Grow(Star({0, -20}, 19, 7, 6, -kPi / 2), 1.5f), Hex(0x6FCB6A));
  c.Fill(Capsule({0, -22}, {3, -33}, 2.4f), Hex(0x5FAE5A));
  c.Fill(Ellipse({-14, -4}, 3.5f, 6, 0.5f), WithAlpha(kWhite, 0.5f));
}

}  // namespace

// The order here is the order within MotifTable, where this family follows the animals.
void AddFoodMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"coffee", DrawCoffee});
  t.push_back({"tea", DrawTea});
  t.push_back({"cake", DrawCake});
  t.push_back({"ice_cream", DrawIceCream});
  t.push_back({"pizza", DrawPizza});
  t.push_back({"noodles", DrawNoodles});
  t.push_back({"apple", DrawApple});
  t.push_back({"strawberry", DrawStrawberry});
}

}  // namespace content_gen
