// Object motifs: house, city, heart, gift, balloon, star, ring, letter, book, music,
// guitar, camera, plane, car, bicycle, clock, key, candle, firework, game, phone, umbrella.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

void DrawHouse(Canvas& c) {
  c.Fill(Ellipse({0, 45}, 44, 5), Hex(0xA7DE9B));
  // The chimney is painted before the roof, which covers its lower end at y -13.
  c.Fill(RoundRect({18, -22}, 4.5f, 9, 1.5f), Hex(0xD98A7A));
  c.Fill(RoundRect({0, 20}, 28, 24, 3), Lit(kCream, {-28, 0}, {28, 40}, 0.1f));
  c.Fill(Grow(Polygon({{-35, 0}, {0, -30}, {35, 0}}), 3), Paint::Linear({0, -30}, Hex(0xFF9C8F), {0, 2}, Hex(0xF27768)));
  c.Fill(RoundRect({0, 32}, 7, 12, 3), Lit(kBrown, {-6, 20}, {6, 44}));
  c.Fill(Circle({4, 33}, 1.3f), kYellow);
  // The glazing bars span exactly the pane: 7 either side of x, and y 10 to 24 around 17. Resizing
  // the pane means changing both bars.
  for (float x : {-17.0f, 17.0f}) {
    c.Fill(RoundRect({x, 17}, 7, 7, 1.5f), Hex(0xA9D4FF));
    c.Fill(Polyline({{x, 10}, {x, 24}}, 1.4f), kWhite);
    c.Fill(Polyline({{x - 7, 17}, {x + 7, 17}}, 1.4f), kWhite);
  }
  c.Fill(Circle({0, -10}, 4.5f), Hex(0xA9D4FF));
  // The smaller circle is always on the house side: x -33 puts it at -26, and x 33 at 26.
  for (float x : {-33.0f, 33.0f}) c.Fill(Union({Circle({x, 38}, 8), Circle({x + (x < 0 ? 7 : -7), 41}, 6)}), kGreen);
}

void DrawCity(Canvas& c) {
  struct Tower { float x0, x1, top; Rgba color; };
  // Neighbouring towers overlap by 2 units, so no sky shows between them. The later one in the
  // list is in front.
  const Tower towers[] = {{-46, -26, -6, Hex(0xC3B2FF)}, {-28, -6, -36, Hex(0x9CCBFF)}, {-8, 12, -14, Hex(0xFFB3C7)},
                          {10, 30, -42, Hex(0xA8B8F0)}, {28, 46, -2, Hex(0x9FE3C5)}};
  c.Fill(Circle({-30, -30}, 7), Hex(0xFFD66B));
  for (const Tower& t : towers) {
    c.Fill(RectFromTo(t.x0, t.top, t.x1, 44, 2), Lit(t.color, {t.x0, t.top}, {t.x1, 44}, 0.15f));
    // The first tower, with its top at -6, gets rows at y 0, 8, 16, 24 and 32. The limit of 38
    // keeps windows clear of the ground strip at y 43.
    for (float y = t.top + 6; y < 38; y += 8) {
      // Columns depend on width: the 20-wide first tower gets three, the 18-wide last one two.
      // Stopping 3 short of the right edge keeps a window at least 0.4 inside it, after the shift
      // of 1 and half-width of 1.6.
      for (float x = t.x0 + 4.5f; x < t.x1 - 3; x += 6) c.Fill(RoundRect({x + 1, y}, 1.6f, 2.2f, 0.6f), Hex(0xFFF4C2));
    }
  }
  // The mast belongs to the fourth tower: x 20 is its middle, y -42 its top, and the colour is the
  // same. It does not follow if that table row changes.
  c.Fill(Polyline({{20, -42}, {20, -50}}, 1.4f), Hex(0xA8B8F0));
  c.Fill(RectFromTo(-48, 43, 48, 47, 2), Hex(0xB5ABC8));
}

void DrawHeart(Canvas& c) {
  c.Fill(Heart({0, 2}, 88), Paint::Radial({-14, -14}, 60, Hex(0xFF9AB3), Hex(0xFF4D6D)));
  c.Fill(Ellipse({-20, -14}, 6, 10, 0.7f), WithAlpha(kWhite, 0.5f));
  c.Fill(Circle({-10, -22}, 2.6f), WithAlpha(kWhite, 0.7f));
  for (auto [p, r] : {std::pair<Vec, float>{{38, -34}, 6}, {{-40, 30}, 4.5f}, {{42, 26}, 3.5f}}) c.Fill(Sparkle(p, r), kWhite);
}

void DrawGift(Canvas& c) {
  const Rgba box = Hex(0xFFA9C2), ribbon = Hex(0xFFD66B);
  // The bow's loops are painted first so that the lid covers their lower parts.
  c.Fill(Outline(Ellipse({-10, -20}, 10, 7, 0.5f), 5), Hex(0xF5BE45));
  c.Fill(Outline(Ellipse({10, -20}, 10, 7, -0.5f), 5), Hex(0xF5BE45));
  c.Fill(RoundRect({0, 22}, 30, 22, 4), Lit(box, {-30, 0}, {30, 44}, 0.15f));
  for (Vec p : {Vec{-18, 12}, Vec{16, 30}, Vec{-14, 34}, Vec{20, 10}}) c.Fill(Circle(p, 3), WithAlpha(kWhite, 0.6f));
  c.Fill(RoundRect({0, -5}, 35, 8, 3.5f), Lit(Hex(0xFF8FAB), {-34, -12}, {34, 4}, 0.15f));
  // One strip from the lid's top at -13 to the box's bottom at 44 crosses both, so it must follow
  // both fills.
  c.Fill(RectFromTo(-5, -13, 5, 44, 0), ribbon);
  // The knot spans y -22 to -12 and so hides the strip's upper end.
  c.Fill(Circle({0, -17}, 5), Hex(0xF5BE45));
  // A thin shadow where the lid meets the box. It is painted after the ribbon so that it darkens
  // the ribbon as well.
  c.Fill(RoundRect({0, 3.5f}, 30, 1.2f, 0.5f), WithAlpha(Darken(box, 0.1f), 0.5f));
}

void DrawBalloon(Canvas& c) {
  struct B { Vec at; Rgba color; float tilt; };
  const B balloons[] = {{{-19, -16}, Hex(0xFFA9C2), -0.25f}, {{19, -20}, Hex(0x9CCBFF), 0.25f}, {{0, -4}, Hex(0xFFD66B), 0}};
  // Strings get a pass of their own, otherwise a later balloon's string would run across an
  // earlier balloon. All of them gather at {0, 46}.
  for (const B& b : balloons) {
    Vec knot = b.at + Rotate({0, 20}, b.tilt);
    c.Fill(CubicCurve(knot, knot + Vec{-4, 10}, {4, 34}, {0, 46}, 1.1f), WithAlpha(kInk, 0.45f));
  }
  for (const B& b : balloons) {
    // The same formula as in the string pass, and the two must agree for string and knot to meet.
    // The yellow balloon has no tilt, so its knot is at {0, 16}: 20 below the centre, 2 past the
    // 18-unit half-height.
    Vec knot = b.at + Rotate({0, 20}, b.tilt);
    c.Fill(Grow(Triangle(knot + Vec{-2.5f, 1.5f}, knot + Vec{2.5f, 1.5f}, knot + Vec{0, -2}), 0.8f), Darken(b.color, 0.08f));
    c.Fill(Ellipse(b.at, 15, 18, b.tilt), Paint::Radial(b.at + Vec{-5, -7}, 26, Lighten(b.color, 0.35f), b.color));
    c.Fill(Ellipse(b.at + Rotate({-6, -7}, b.tilt), 2.5f, 5, 0.5f + b.tilt), WithAlpha(kWhite, 0.6f));
  }
}

void DrawStar(Canvas& c) {
  c.Fill(Grow(Star({0, 4}, 40, 18, 5), 5), Paint::Radial({-8, -8}, 50, Hex(0xFFEC9A), Hex(0xFFBE45)));
  Eyes(c, {-8, 2}, {8, 2}, 3.2f);
  Blush(c, {-14, 10}, {14, 10}, 4, 2.4f);
  Smile(c, {0, 8}, 4, 1.8f);
  c.Fill(Sparkle({34, -30}, 6), kWhite);
  c.Fill(Sparkle({-36, -20}, 4), kWhite);
}

void DrawRing(Canvas& c) {
  c.Fill(Outline(Circle({0, 14}, 25), 7), Paint::Linear({-25, -10}, Hex(0xFFE39A), {25, 40}, Hex(0xE8A33E)));
  c.Fill(Arc({0, 14}, 25, kPi * 1.1f, kPi * 1.4f, 2.2f), WithAlpha(kWhite, 0.7f));
  c.Fill(Grow(Polygon({{-8, -12}, {8, -12}, {5, -7}, {-5, -7}}), 1), Hex(0xE8A33E));
  // The two facet lines below reuse these five corners as literals. If the gem's outline moves,
  // they have to move with it.
  ShapeRef gem = Polygon({{-15, -24}, {-8, -33}, {8, -33}, {15, -24}, {0, -8}});
  c.Fill(gem, Paint::Linear({-15, -33}, Hex(0xE8F7FF), {15, -8}, Hex(0x8FD0F5)));
  c.Fill(Polyline({{-15, -24}, {15, -24}}, 1.1f), WithAlpha(kWhite, 0.9f));
  c.Fill(Polyline({{-8, -33}, {-4, -24}, {0, -8}, {4, -24}, {8, -33}}, 1.1f), WithAlpha(kWhite, 0.9f));
  c.Fill(Sparkle({20, -38}, 7), kWhite);
  c.Fill(Sparkle({-22, -36}, 4), kWhite);
}

void DrawLetter(Canvas& c) {
  c.Fill(RoundRect({0, 10}, 40, 27, 4), Lit(kWhite, {0, -16}, {0, 38}, 0));
  c.Fill(Outline(RoundRect({0, 10}, 40, 27, 4), 1.2f), Hex(0xE6DDEE));
  c.Fill(Polyline({{-38, 35}, {-6, 12}}, 1.6f), Hex(0xE6DDEE));
  c.Fill(Polyline({{38, 35}, {6, 12}}, 1.6f), Hex(0xE6DDEE));
  c.Fill(Grow(Polygon({{-38, -15}, {0, 14}, {38, -15}}), 2), Hex(0xF4EEFA));
  // The seal is painted last, over the flap's point at {0, 14}.
  c.Fill(Heart({0, 13}, 16), Hex(0xFF6F91));
  for (auto [p, w] : {std::pair<Vec, float>{{28, -30}, 10}, {{38, -42}, 7}, {{-30, -32}, 8}}) c.Fill(Heart(p, w), kPink);
}

void DrawBook(Canvas& c) {
  c.Fill(RoundRect({0, 10}, 44, 26, 4), Hex(0x8EB6F5));
  c.Fill(Grow(Polygon({{-40, -16}, {-2, -12}, {-2, 32}, {-40, 28}}), 1), Lit(kWhite, {-40, 0}, {-2, 0}, 0));
  c.Fill(Grow(Polygon({{40, -16}, {2, -12}, {2, 32}, {40, 28}}), 1), kWhite);
  c.Fill(RectFromTo(-3, -12, 3, 33, 1), WithAlpha(kInk, 0.08f));
  for (int i = 0; i < 5; ++i) {
    float y = -6 + i * 6.5f;
    c.Fill(Capsule({-34, y + 0.3f * i * 0}, {-9, y + 2.4f}, 1.1f), Hex(0xD9D4E3));
    // The third row is left out on the right page. It would sit at y = -6 + 2 * 6.5 = 7, right
    // where the heart goes. The rows fall towards the spine, as the page edges do.
    if (i != 2) c.Fill(Capsule({9, y + 2.4f}, {34, y}, 1.1f), Hex(0xD9D4E3));
  }
  c.Fill(Heart({22, 8}, 9), kPink);
  c.Fill(Polygon({{24, -15}, {30, -15}, {30, 0}, {27, -4}, {24, 0}}), kCoral);
}

void DrawMusic(Canvas& c) {
  // One gradient is shared by heads, stems and beam, so the joined notes shade as a single object.
  const Paint ink = Paint::Linear({-20, -30}, Hex(0xB59CFF), {20, 30}, Hex(0x8A6CF0));
  c.Fill(Ellipse({-16, 26}, 10, 7.5f, -0.4f), ink);
  c.Fill(Ellipse({18, 18}, 10, 7.5f, -0.4f), ink);
  c.Fill(RectFromTo(-8.5f, -18, -4, 25, 1), ink);
  c.Fill(RectFromTo(25.5f, -28, 30, 17, 1), ink);
  // The beam's ends line up with the stems' outer edges at x -8.5 and 30. The stem tops, at y -18
  // and -28, fall inside its thickness, so no corner sticks out.
  c.Fill(Polygon({{-8.5f, -24}, {30, -34}, {30, -24}, {-8.5f, -14}}), ink);
  c.Fill(Ellipse({-30, -16}, 6, 4.5f, -0.4f), Hex(0xFFA9C2));
  c.Fill(RectFromTo(-25.5f, -40, -23, -16, 0.5f), Hex(0xFFA9C2));
  c.Fill(QuadCurve({-24, -39}, {-18, -34}, {-15, -28}, 2.4f), Hex(0xFFA9C2));
  c.Fill(Sparkle({38, 38}, 5), kWhite);
  c.Fill(Sparkle({-38, 40}, 4), kWhite);
}

void DrawGuitar(Canvas& c) {
  // Everything is laid out upright and tilted as a whole by 0.6 radians. Edit the coordinates
  // below as if the guitar stood vertically.
  TransformScope scope(c, Transform{{0, 0}, 1, 0.6f});
  const Rgba wood = Hex(0xF0A65E);
  c.Fill(RoundRect({0, -30}, 4.5f, 20, 1.5f), Hex(0x8E5F45));
  // Gives five frets, at -44, -38, -32, -26 and -20. The value -14 fails the test.
  for (float y = -44; y < -14; y += 6) c.Fill(RectFromTo(-4.5f, y, 4.5f, y + 0.9f), Hex(0xD9C3A8));
  c.Fill(RoundRect({0, -50}, 6.5f, 6, 2), Hex(0x7A4F38));
  // The neck ends at y -10 and the body's top is at y -12, so the body must be painted after the
  // neck to cover the join. The blend of 7 softens the waist where the two circles meet.
  ShapeRef body = SmoothUnion(Circle({0, 24}, 19), Circle({0, 2}, 14), 7);
  c.Fill(body, Paint::Radial({-6, 6}, 40, Lighten(wood, 0.25f), Darken(wood, 0.05f)));
  c.Fill(Outline(body, 2.5f), Hex(0xC77B3E));
  c.Fill(Circle({0, 8}, 6), Hex(0x6B4330));
  c.Fill(RoundRect({0, 28}, 8, 2.2f, 1), Hex(0x7A4F38));
  for (float x : {-2.4f, 0.0f, 2.4f}) c.Fill(Polyline({{x, -52}, {x, 28}}, 0.6f), WithAlpha(kWhite, 0.9f));
}

void DrawCamera(Canvas& c) {
  const Rgba body = Hex(0xB9A7F5);
  // Both top buttons reach below the body's upper edge at y -18 and are painted first, so only
  // their upper parts show.
  c.Fill(RoundRect({-16, -20}, 11, 6, 3), Darken(body, 0.12f));
  c.Fill(RoundRect({26, -19}, 5, 3, 1.5f), kCoral);
  c.Fill(RoundRect({0, 8}, 42, 26, 8), Lit(body, {-40, -18}, {40, 34}, 0.2f));
  c.Fill(RectFromTo(-42, 0, 42, 18), WithAlpha(Darken(body, 0.15f), 0.5f));
  c.Fill(Circle({2, 8}, 19), kWhite);
  c.Fill(Circle({2, 8}, 15), Paint::Radial({-3, 3}, 20, Hex(0x6E6A9E), Hex(0x2F2A4A)));
  c.Fill(Circle({2, 8}, 8), Paint::Radial({-1, 5}, 10, Hex(0x7FA8E8), Hex(0x34407A)));
  c.Fill(Circle({-3, 3}, 3.2f), WithAlpha(kWhite, 0.8f));
  c.Fill(RoundRect({-30, -8}, 5, 3, 1.5f), Hex(0xFFF1B0));
}

void DrawPlane(Canvas& c) {
  for (Vec p : {Vec{-26, -26}, Vec{28, 26}}) c.Fill(Cloud(p, 34), WithAlpha(kWhite, 0.9f));
  // The scope opens after the clouds are painted, so they stay level while everything from here on
  // tilts with the plane.
  TransformScope scope(c, Transform{{0, 0}, 1, -0.22f});
  c.Fill(Polyline({{-50, 4}, {-34, 4}}, 2.5f), WithAlpha(kWhite, 0.7f));
  // The far wing is painted before the fuselage and the near wing after it. This order alone puts
  // one behind and one in front.
  c.Fill(Grow(Polygon({{-2, 0}, {14, 0}, {-4, -22}, {-10, -22}}), 1.5f), Hex(0xA9C8F5));
  c.Fill(Grow(Polygon({{24, -2}, {34, -26}, {40, -26}, {38, 0}}), 1.5f), Hex(0x6FA8FF));
  c.Fill(Capsule({-34, 4}, {34, 4}, 9.5f), VGrad(kWhite, Hex(0xDCE3F2), -6, 14));
  // Repeats the fuselage capsule so that the blue end follows its curve. Keep the two capsules
  // identical.
  c.Fill(Intersect(Capsule({-34, 4}, {34, 4}, 9.5f), Circle({-40, 2}, 11)), Hex(0x6FA8FF));
  for (float x = -18; x <= 22; x += 7) c.Fill(Circle({x, 1}, 2.2f), Hex(0x8EC5FF));
  c.Fill(Grow(Polygon({{-6, 8}, {12, 8}, {-2, 30}, {-10, 30}}), 1.5f), Hex(0x6FA8FF));
  c.Fill(Capsule({-20, 9}, {30, 9}, 1.2f), WithAlpha(kCoral, 0.9f));
}

void DrawCar(Canvas& c) {
  const Rgba paint = Hex(0xFF8A80);
  c.Fill(Grow(Polygon({{-22, 4}, {-13, -15}, {15, -15}, {26, 4}}), 3), Lit(paint, {0, -18}, {0, 6}, 0.15f));
  c.Fill(Grow(Polygon({{-17, 2}, {-11, -11}, {-1, -11}, {-1, 2}}), 1.2f), Hex(0xBFE0FF));
  c.Fill(Grow(Polygon({{3, 2}, {3, -11}, {13, -11}, {20, 2}}), 1.2f), Hex(0xBFE0FF));
  // The lower body starts at y 3 and covers the bottoms of the cabin and both windows, which is
  // why they come first.
  c.Fill(RoundRect({0, 14}, 42, 11, 8), Lit(paint, {0, 2}, {0, 26}, 0.15f));
  c.Fill(Polyline({{2, 4}, {2, 20}}, 1), WithAlpha(Darken(paint, 0.2f), 0.6f));
  c.Fill(RoundRect({10, 10}, 3, 1, 0.8f), WithAlpha(kWhite, 0.8f));
  c.Fill(Ellipse({38, 10}, 3.5f, 2.6f), Hex(0xFFF1B0));
  c.Fill(RoundRect({-39, 11}, 2, 3, 1), kRed);
  for (float x : {-23.0f, 23.0f}) {
    c.Fill(Circle({x, 25}, 10), kInk);
    c.Fill(Circle({x, 25}, 4.5f), Hex(0xE6E1EE));
  }
}

void DrawBicycle(Canvas& c) {
  const Rgba frame = Hex(0x4CC3B5);
  // Named joints keep the tubes connected: moving one point moves each line that uses it. The
  // basket, handlebar ends and flowers are plain numbers and stay where they are.
  const Vec rear{-25, 18}, front{25, 18}, crank{-2, 18}, seat{-11, -8}, head{15, -8};
  for (Vec hub : {rear, front}) {
    c.Fill(Outline(Circle(hub, 16), 3.6f), kInk);
    // Six spokes at 60 degrees pair up into three straight lines through the hub.
    for (int i = 0; i < 6; ++i) c.Fill(Polyline({hub, Polar(hub, 15, i * kPi / 3)}, 0.8f), WithAlpha(kInk, 0.5f));
    c.Fill(Circle(hub, 2.2f), kInk);
  }
  // Returning to the rear hub closes the back triangle. The next line adds the other two tubes
  // without painting the seat tube twice.
  c.Fill(Polyline({rear, seat, crank, rear}, 3.6f), frame);
  c.Fill(Polyline({seat, head, crank}, 3.6f), frame);
  c.Fill(Polyline({head, front}, 3.2f), frame);
  c.Fill(Polyline({seat, {-13, -13}}, 2.6f), kInk);
  c.Fill(Ellipse({-14, -15}, 7, 2.6f), Hex(0x6B5B95));
  c.Fill(Polyline({head, {13, -15}, {21, -17}}, 2.6f), kInk);
  c.Fill(Circle(crank, 4), Hex(0x6B5B95));
  c.Fill(Polyline({crank, {2, 25}}, 2), kInk);
  c.Fill(Grow(Polygon({{20, -14}, {36, -14}, {33, -4}, {22, -4}}), 1), Hex(0xF2C28B));
  c.Fill(Circle({25, -17}, 3.5f), kPink);
  c.Fill(Circle({31, -17}, 3), kYellow);
}

void DrawClock(Canvas& c) {
  const Rgba shell = Hex(0xFF9AA8);
  c.Fill(Arc({0, -26}, 14, kPi * 1.2f, kPi * 1.8f, 3), Hex(0xB5ABC8));
  // The sign mirrors bell and leg across x 0. Both are painted before the shell, which covers
  // their inner ends: the leg starts 32.8 from the shell's centre, within its radius of 33.
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Circle({s * 21, -29}, 9), Lit(kYellow, {s * 21 - 5, -36}, {s * 21 + 5, -22}));
    c.Fill(Capsule({s * 20, 30}, {s * 26, 40}, 2.6f), Hex(0xB5ABC8));
  }
  c.Fill(Circle({0, 4}, 33), Lit(shell, {-24, -24}, {20, 30}, 0.2f));
  c.Fill(Circle({0, 4}, 26), kWhite);
  for (int i = 0; i < 12; ++i) {
    float a = i * kPi / 6;
    // All ticks end at radius 23. Those at i = 0, 3, 6 and 9 start at 19 instead of 21.5 and are
    // thicker, which marks the quarters.
    float inner = i % 3 == 0 ? 19 : 21.5f;
    c.Fill(Capsule(Polar({0, 4}, inner, a), Polar({0, 4}, 23, a), i % 3 == 0 ? 1.4f : 0.8f), Hex(0xB5ABC8));
  }
  c.Fill(Capsule({0, 4}, {9, -4}, 2.2f), kInk);
  c.Fill(Capsule({0, 4}, {0, -15}, 1.6f), kInk);
  c.Fill(Circle({0, 4}, 2.6f), kRose);
}

void DrawKey(Canvas& c) {
  TransformScope scope(c, Transform{{0, 0}, 1, -0.5f});
  const Paint gold = Paint::Linear({-40, -16}, Hex(0xFFE39A), {40, 16}, Hex(0xE8A33E));
  // The shaft begins at x -18, just right of the heart-shaped hole. That hole is cut out of the
  // bow, not painted on, so a shaft reaching further left would show through it.
  c.Fill(RoundRect({10, 0}, 28, 4.5f, 2), gold);
  c.Fill(RoundRect({28, 8}, 3, 5, 1), gold);
  c.Fill(RoundRect({19, 7}, 2.6f, 4, 1), gold);
  c.Fill(Subtract(Circle({-26, 0}, 16), Heart({-26, 0}, 14)), gold);
  c.Fill(Arc({-26, 0}, 12.5f, kPi * 1.1f, kPi * 1.45f, 2), WithAlpha(kWhite, 0.7f));
  c.Fill(Sparkle({36, -12}, 6), kWhite);
}

void DrawCandle(Canvas& c) {
  c.Fill(Ellipse({0, 42}, 28, 6), Lit(kGold, {-20, 36}, {20, 48}, 0.2f));
  c.Fill(Outline(Ellipse({30, 38}, 5, 5), 2.6f), kGold);
  c.Fill(RoundRect({0, 14}, 13, 28, 4), Paint::Linear({-13, 0}, Hex(0xFFFAF0), {13, 0}, Hex(0xFFE3C8)));
  // Stripes are 14 to each side against the candle's 13, and the clip to the same rounded body
  // trims them. A change to the body must be repeated here.
  for (float y : {2.0f, 14.0f, 26.0f}) c.Fill(Intersect(RoundRect({0, 14}, 13, 28, 4), RectFromTo(-14, y, 14, y + 3)), kPink);
  c.Fill(Union({RoundRect({0, -12}, 13, 3, 3), Capsule({-6, -12}, {-6, -4}, 2.6f), Capsule({6, -12}, {6, -7}, 2.2f)}),
         Hex(0xFFFAF0));
  c.Fill(Polyline({{0, -15}, {0, -20}}, 1.4f), kInk);
  // The glow goes down before both flame shapes so that it does not wash over them.
  Glow(c, {0, -30}, 22, Hex(0xFFE9A8, 0.8f));
  c.Fill(Flame({0, -18}, 5, 22), Hex(0xFFA94D));
  c.Fill(Flame({0, -19}, 2.6f, 12), Hex(0xFFF1B0));
}

// Colours alternate, with b on even rays and a on odd ones. Streaks run from 0.3r to 0.8r with a
// dot at r, so a burst reaches 1.08r: with r = 30, that is 32.4 from its centre.
void Burst(Canvas& c, Vec at, float r, const Rgba& a, const Rgba& b) {
  for (int i = 0; i < 12; ++i) {
    float ang = i * kPi / 6;
    const Rgba& col = i % 2 ? a : b;
    c.Fill(Capsule(Polar(at, r * 0.3f, ang), Polar(at, r * 0.8f, ang), r * 0.05f), col);
    c.Fill(Circle(Polar(at, r, ang), r * 0.08f), col);
  }
}

void DrawFirework(Canvas& c) {
  Burst(c, {-12, -10}, 30, Hex(0xFF8FB1), Hex(0xFFD66B));
  Burst(c, {24, 16}, 20, Hex(0x9CCBFF), Hex(0xC3B2FF));
  Burst(c, {-26, 30}, 14, Hex(0x9FE3C5), Hex(0xFFB86B));
  for (Vec p : {Vec{30, -30}, Vec{-40, -38}, Vec{6, 40}}) c.Fill(Sparkle(p, 4), kYellow);
}

void DrawGame(Canvas& c) {
  // The blend of 8 merges a flat bar and two round grips into one outline without hard creases,
  // and a single gradient can then cover the whole pad.
  ShapeRef pad = SmoothUnion(RoundRect({0, 2}, 34, 16, 14), Union({Circle({-25, 14}, 15), Circle({25, 14}, 15)}), 8);
  c.Fill(pad, Paint::Linear({0, -14}, Hex(0xCDBFFF), {0, 30}, Hex(0x9F8AF0)));
  const Rgba dark = Hex(0x5E4E9A);
  c.Fill(RoundRect({-22, 4}, 9, 3, 1.5f), dark);
  c.Fill(RoundRect({-22, 4}, 3, 9, 1.5f), dark);
  // The four buttons form a diamond around {21, 5}, 8 away sideways and 7 up and down.
  c.Fill(Circle({21, -2}, 3.6f), Hex(0xFF8FB1));
  c.Fill(Circle({29, 5}, 3.6f), Hex(0xFFD66B));
  c.Fill(Circle({13, 5}, 3.6f), Hex(0x9FE3C5));
  c.Fill(Circle({21, 12}, 3.6f), Hex(0x9CCBFF));
  c.Fill(Capsule({-6, -4}, {-2, -4}, 1.6f), dark);
  c.Fill(Capsule({2, -4}, {6, -4}, 1.6f), dark);
}

void DrawPhone(Canvas& c) {
  c.Fill(RoundRect({0, 0}, 25, 46, 9), Paint::Linear({-25, -46}, Hex(0x5E5580), {25, 46}, Hex(0x3D3553)));
  c.Fill(RoundRect({0, 1}, 21, 40, 5), kBackground);
  c.Fill(RoundRect({0, -36}, 6, 1.6f, 1.6f), Hex(0x3D3553));
  // Each bubble is placed by its centre, so the aligned edge has to be worked out: white ones
  // start at x -18 (-6 - 12 and -4 - 14), the player's end at 17 (6 + 11 and 9 + 8). When a
  // half-width changes, shift the centre by the same amount.
  c.Fill(RoundRect({-6, -22}, 12, 5, 3), kWhite);
  c.Fill(RoundRect({6, -8}, 11, 5, 3), kPlayerBubble);
  c.Fill(RoundRect({-4, 6}, 14, 5, 3), kWhite);
  c.Fill(RoundRect({9, 20}, 8, 5, 3), kPlayerBubble);
  c.Fill(Heart({9, 20.5f}, 6), kWhite);
  c.Fill(Circle({-13, -22}, 3), kPink);
  c.Fill(Circle({-13, 6}, 3), kPink);
  c.Fill(RoundRect({0, 36}, 17, 2.5f, 2.5f), kHairline);
}

void DrawUmbrella(Canvas& c) {
  const Vec tip{0, -34};
  const float edge = 10;
  // The dome's top is edge - 44 = -34, the same y as the tip. Change the radius or the edge and
  // the tip has to follow.
  ShapeRef dome = Intersect(Circle({0, edge}, 44), RectFromTo(-46, -40, 46, edge + 2));
  std::vector<ShapeRef> cuts;
  // Six cuts share the dome's width of 88, about 14.67 each. The radius of 7.6 is a little over
  // half a step, so neighbours overlap and leave sharp points between the scallops.
  for (int i = 0; i < 6; ++i) cuts.push_back(Circle({-36.7f + i * 14.67f, edge + 3.5f}, 7.6f));
  ShapeRef canopy = Subtract(dome, Union(cuts));
  c.Fill(Capsule({0, 4}, {0, 38}, 2.4f), Hex(0x8E8AA0));
  // The hook's centre is one radius left of the shaft, so the arc starts at {0, 38}, exactly where
  // the shaft ends.
  c.Fill(Arc({-6, 38}, 6, 0, kPi, 4.8f), Hex(0xFF7F9E));
  c.Fill(canopy, Paint::Linear({0, -34}, Hex(0xFF9DB8), {0, edge}, Hex(0xFF7F9E)));
  for (int i = 1; i < 6; i += 2) {
    // Panels run from the tip to the points between the scallops.
    float x0 = -44 + i * 14.67f, x1 = x0 + 14.67f, reach = (edge + 10 - tip.y) / (edge - tip.y);
    // The triangle is carried 10 units below the edge so that its base never shows, and the canopy
    // trims it. Scaling x by reach, 54 / 44 = 1.23, keeps its sides passing through x0 and x1 at
    // the edge itself.
    c.Fill(Intersect(canopy, Triangle(tip, {x0 * reach, edge + 10}, {x1 * reach, edge + 10})), Hex(0xFFF1F5));
  }
  c.Fill(Ellipse({-16, -18}, 6, 12, 0.7f), WithAlpha(kWhite, 0.25f));
  c.Fill(Capsule({0, -34}, {0, -40}, 1.6f), Hex(0x8E8AA0));
  for (Vec p : {Vec{-34, 30}, Vec{32, 26}, Vec{-22, 44}, Vec{24, 44}}) c.Fill(Teardrop(p, 3, 8), Hex(0x8EC5FF));
}

}  // namespace

// Adds to the end of the list, in this order. Each name is tied to its function only here, so a
// new motif needs both a drawing function above and a line below.
void AddThingMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"house", DrawHouse});
  t.push_back({"city", DrawCity});
  t.push_back({"heart", DrawHeart});
  t.push_back({"gift", DrawGift});
  t.push_back({"balloon", DrawBalloon});
  t.push_back({"star", DrawStar});
  t.push_back({"ring", DrawRing});
  t.push_back({"letter", DrawLetter});
  t.push_back({"book", DrawBook});
  t.push_back({"music", DrawMusic});
  t.push_back({"guitar", DrawGuitar});
  t.push_back({"camera", DrawCamera});
  t.push_back({"plane", DrawPlane});
  t.push_back({"car", DrawCar});
  t.push_back({"bicycle", DrawBicycle});
  t.push_back({"clock", DrawClock});
  t.push_back({"key", DrawKey});
  t.push_back({"candle", DrawCandle});
  t.push_back({"firework", DrawFirework});
  t.push_back({"game", DrawGame});
  t.push_back({"phone", DrawPhone});
  t.push_back({"umbrella", DrawUmbrella});
}

}  // namespace content_gen
