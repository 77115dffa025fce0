// Small things of the story: a phone ringing with a call (phone_call), a knitted scarf,
// a child's rabbit lantern, a hot bubble tea and a plate of dried fish.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// A telephone handset centred on `at`, `r` across, turned so it reads at once.
void Handset(Canvas& c, Vec at, float r, const Rgba& colour) {
  TransformScope scope(c, Transform{at, r / 10.0f, -kPi / 4});
  // A curved grip with a wider ear piece and mouth piece at its ends.
  c.Fill(Arc({3, 0}, 8, kPi * 0.7f, kPi * 1.3f, 3.8f), colour);
  for (float a : {kPi * 0.7f, kPi * 1.3f}) {
    Vec end = Polar({3, 0}, 8, a);
    c.Fill(RoundRect(end + Vec{-1.5f, 0}, 3.2f, 2.5f, 1.6f, a - kPi), colour);
  }
}

// A phone with an incoming video call: a face, a name and one big green call button.
void DrawPhoneCall(Canvas& c) {
  c.Fill(RoundRect({0, 0}, 25, 46, 9), Paint::Linear({-25, -46}, Hex(0x5E5580), {25, 46}, Hex(0x3D3553)));
  c.Fill(RoundRect({0, 1}, 21, 40, 5), Paint::Linear({0, -40}, Hex(0x4B6FA8), {0, 40}, Hex(0x2E3D66)));
  c.Fill(RoundRect({0, -36}, 6, 1.6f, 1.6f), Hex(0x3D3553));
  // The caller: a round portrait and the name line under it.
  c.Fill(Circle({0, -16}, 9), Hex(0xFFE3CF));
  c.Fill(Subtract(Circle({0, -19}, 9.5f), Circle({0, -13}, 8)), Hex(0x5B4636));
  Eyes(c, {-3, -15}, {3, -15}, 1.1f);
  c.Fill(Arc({0, -12}, 2, kPi * 0.15f, kPi * 0.85f, 0.8f), kInk);
  c.Fill(RoundRect({0, -2}, 9, 1.8f, 1.8f), WithAlpha(kWhite, 0.85f));
  c.Fill(RoundRect({0, 3}, 6, 1.2f, 1.2f), WithAlpha(kWhite, 0.5f));
  // Rings of the ringing call, and the button that answers it.
  for (float r : {16.0f, 12.5f}) c.Fill(Outline(Circle({0, 24}, r), 0.9f), WithAlpha(Hex(0x7BE3A0), r > 14 ? 0.35f : 0.6f));
  c.Fill(Circle({0, 24}, 9.5f), Paint::Radial({-3, 21}, 12, Hex(0x7BE3A0), Hex(0x34B86A)));
  Handset(c, {-0.5f, 24}, 8.5f, kWhite);
}

void DrawScarf(Canvas& c) {
  const Rgba wool = Hex(0xE8504F), dark = Hex(0xC23A3E), stripe = Hex(0xFFF3DC);
  // The loop around an unseen neck, then the two ends hanging down.
  c.Fill(Outline(Ellipse({0, -18}, 26, 12), 9), Lit(wool, {-20, -30}, {20, -6}));
  ShapeRef left = RoundRect({-10, 14}, 8, 26, 3, 0.12f);
  ShapeRef right = RoundRect({10, 18}, 8, 24, 3, -0.2f);
  for (const ShapeRef& end : {right, left}) {
    c.Fill(end, Lit(wool, {-10, -10}, {10, 40}));
    for (float y : {12.0f, 22.0f})
      c.Fill(Intersect(end, RectFromTo(-40, y, 40, y + 3.5f)), stripe);
    for (float y : {-4.0f, 2.0f})
      c.Fill(Intersect(end, RectFromTo(-40, y, 40, y + 1.2f)), WithAlpha(dark, 0.6f));
  }
  // Fringes.
  for (float x : {-15.0f, -12.0f, -9.0f, -6.0f}) c.Fill(Capsule({x + 2.5f, 40}, {x + 3.5f, 47}, 1), dark);
  for (float x : {5.0f, 8.0f, 11.0f, 14.0f}) c.Fill(Capsule({x + 4, 41}, {x + 6, 47}, 1), dark);
  for (float a : {0.3f, 1.1f, 1.9f, 2.7f}) c.Fill(Arc({0, -18}, 26, a, a + 0.25f, 1.2f), WithAlpha(dark, 0.5f));
}

// A paper rabbit lantern on wheels, pulled on a stick, glowing from inside.
void DrawRabbitLantern(Canvas& c) {
  const Rgba paper = Hex(0xFFFDF6), red = Hex(0xE8504F);
  Glow(c, {0, 8}, 40, Hex(0xFFD98A, 0.55f));
  c.Fill(Capsule({22, 2}, {46, -34}, 1.6f), Hex(0xB07A55));
  c.Fill(Capsule({20, 4}, {26, 4}, 1.2f), Hex(0x8E8AA0));
  for (float x : {-18.0f, 14.0f}) {
    c.Fill(Circle({x, 38}, 7), Hex(0xE8504F));
    c.Fill(Circle({x, 38}, 2.5f), Hex(0xFFD66B));
  }
  ShapeRef ear = TaperedCapsule({-8, -14}, {-14, -42}, 6, 5);
  c.Fill(MirroredX(ear, -2), paper);
  c.Fill(MirroredX(TaperedCapsule({-8.5f, -20}, {-13.5f, -39}, 2.6f, 2.6f), -2), Hex(0xFF8FA3));
  c.Fill(Ellipse({-2, 12}, 30, 22), Paint::Radial({-6, 8}, 34, Hex(0xFFFBE8), Hex(0xFFE0A8)));
  for (float x : {-18.0f, -6.0f, 6.0f, 18.0f}) c.Fill(Intersect(Ellipse({-2, 12}, 30, 22), RectFromTo(x - 0.5f, -20, x + 0.5f, 40)), Hex(0xF2C98A, 0.7f));
  c.Fill(Ellipse({-22, -2}, 13, 11), paper);
  Eyes(c, {-26, -4}, {-26, -4}, 2.4f, red);
  c.Fill(Ellipse({-21, 3}, 3.5f, 2.2f), kBlush);
  c.Fill(Capsule({-2, 30}, {-2, 34}, 3), red);
  c.Fill(RoundRect({-2, 33}, 28, 2.4f, 2.4f), red);
}

void DrawBubbleTea(Canvas& c) {
  const Rgba tea = Hex(0xE3B98F), pearl = Hex(0x4A3A3A);
  c.Fill(Capsule({6, -46}, {2, -14}, 3.2f), Hex(0xFF8FB1));
  ShapeRef cup = Grow(Polygon({{-20, -18}, {20, -18}, {15, 44}, {-15, 44}}), 1.5f);
  c.Fill(cup, WithAlpha(kWhite, 0.9f));
  ShapeRef drink = Intersect(cup, RectFromTo(-30, -10, 30, 50));
  c.Fill(drink, Paint::Linear({0, -10}, Hex(0xF0CFA8), {0, 44}, tea));
  for (Vec p : {Vec{-10, 38}, Vec{-2, 40}, Vec{6, 38}, Vec{12, 34}, Vec{-13, 31}, Vec{-4, 33}, Vec{4, 31}, Vec{9, 26}, Vec{-8, 25}}) {
    c.Fill(Circle(p, 3.2f), pearl);
    c.Fill(Circle(p + Vec{-1, -1}, 0.9f), WithAlpha(kWhite, 0.6f));
  }
  c.Fill(RoundRect({0, -20}, 23, 3.5f, 2.5f), Hex(0xFFFFFF));
  c.Fill(Subtract(Ellipse({0, -22}, 20, 10), RectFromTo(-30, -22, 30, 0)), WithAlpha(kWhite, 0.85f));
  // A cup sleeve: it is hot.
  c.Fill(Intersect(cup, RectFromTo(-30, 4, 30, 18)), Hex(0xC8946B));
  c.Fill(Heart({0, 11}, 7), Hex(0xFFE3CF));
  Glow(c, {0, -30}, 10, Hex(0xFFFFFF, 0.2f));
  for (float x : {-12.0f, 14.0f}) c.Fill(CubicCurve({x, -30}, {x - 5, -36}, {x + 5, -42}, {x, -48}, 2.2f), WithAlpha(kWhite, 0.85f));
}

// Dried fish on a plate: thin, silvery, tails curled, nothing like a live clownfish.
void DrawDriedFish(Canvas& c) {
  c.Fill(Ellipse({0, 26}, 40, 14), Hex(0xE9EEF5));
  c.Fill(Outline(Ellipse({0, 26}, 40, 14), 1.4f), Hex(0x9CCBFF));
  c.Fill(Ellipse({0, 24}, 31, 9), Hex(0xF6F8FB));
  auto fish = [&](Vec at, float angle, float size) {
    TransformScope scope(c, Transform{at, size / 30.0f, angle});
    c.Fill(Grow(Triangle({14, 0}, {24, -6}, {22, 6}), 1), Hex(0xB9A07E));
    c.Fill(Ellipse({0, 0}, 16, 4.6f), Paint::Linear({0, -5}, Hex(0xD9C7A8), {0, 5}, Hex(0xA88A64)));
    c.Fill(Capsule({-12, -1}, {12, -1}, 0.7f), WithAlpha(kWhite, 0.55f));
    c.Fill(Circle({-10, -1}, 1.5f), kInk);
  };
  fish({-14, 20}, 0.15f, 28);
  fish({8, 16}, -0.2f, 30);
  fish({-4, 28}, 0.05f, 30);
  fish({16, 27}, -0.35f, 24);
}

}  // namespace

void AddKeepsakeMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"phone_call", DrawPhoneCall});
  t.push_back({"scarf", DrawScarf});
  t.push_back({"rabbit_lantern", DrawRabbitLantern});
  t.push_back({"bubble_tea", DrawBubbleTea});
  t.push_back({"dried_fish", DrawDriedFish});
}

}  // namespace content_gen
