// Flat shapes and soft gradients in the game's pastels. The bus is lit warm inside against
// the blue night outside; the beach and the park keep the lower two thirds calm, where the
// characters stand.
#include "tools/content_gen/red_dot_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/rng.h"

#include <cmath>

namespace content_gen {
namespace {

using namespace style;

constexpr float W = kRedDotBackdropWidth, H = kRedDotBackdropHeight;
constexpr float kUnit = 50;  // backdrop pixels per world unit

// A world point of the game (the camera at the origin) on the backdrop.
Vec OnBg(float x, float y) { return {W / 2 + x * kUnit, H / 2 - y * kUnit}; }

void Twinkles(Canvas& c, Rng& rng, int count, float y0, float y1, float alpha) {
  for (int i = 0; i < count; ++i) {
    Vec at{rng.Range(0, W), rng.Range(y0, y1)};
    float r = rng.Range(1.2f, 2.8f);
    if (i % 5 == 0) c.Fill(Star(at, r * 2.8f, r * 0.9f, 4), WithAlpha(kWhite, alpha));
    else c.Fill(Circle(at, r), WithAlpha(kWhite, alpha * rng.Range(0.5f, 1)));
  }
}

// ---- the night bus ----

void NightOutside(Canvas& c, const MiniGameSkinEntry& skin, float top, float bottom) {
  c.Fill(RectFromTo(0, top, W, bottom), Paint::Linear3({0, top}, Darken(skin.color, 0.25f), skin.color, {0, bottom},
                                                      Mix(skin.color, kPurple, 0.45f)));
  Rng rng(0x62757321u);
  Twinkles(c, rng, 40, top + 6, bottom - 70, 0.85f);
  // The moon and its glow.
  Vec moon{402, top + 74};
  c.Fill(Circle(moon, 70), Paint::Radial(moon, 70, WithAlpha(skin.accent, 0.35f), WithAlpha(skin.accent, 0)));
  c.Fill(Subtract(Circle(moon, 26), Circle(moon + Vec{11, -7}, 22)), Lighten(skin.accent, 0.3f));
  // The sea far off, with the moon's path on it.
  float sea = bottom - 58;
  c.Fill(RectFromTo(0, sea, W, bottom), Paint::Linear({0, sea}, Mix(skin.color, kBlue, 0.35f), {0, bottom}, Darken(skin.color, 0.2f)));
  for (int i = 0; i < 7; ++i) {
    float y = sea + 6 + float(i) * 7;
    c.Fill(Capsule({moon.x - 26 + float(i % 3) * 7, y}, {moon.x + 20 - float(i % 2) * 9, y}, 1.6f), WithAlpha(skin.accent, 0.55f));
  }
  // A town's lights along the shore.
  for (int i = 0; i < 26; ++i) {
    float x = rng.Range(0, 300), y = sea - rng.Range(2, 10);
    c.Fill(Circle({x, y}, rng.Range(1.4f, 2.4f)), WithAlpha(i % 3 ? kYellow : kPink, 0.8f));
  }
  c.Fill(RectFromTo(0, sea - 2, W, sea + 1), WithAlpha(Darken(skin.color, 0.4f), 0.6f));
}

Canvas Bus(const MiniGameSkinEntry& skin) {
  Canvas c(kRedDotBackdropWidth, kRedDotBackdropHeight);
  const Rgba wall = Hex(0x5B4F80), wallLight = Hex(0x7A6DA3), trim = Hex(0xB9A6FF);
  c.FillBackground(Paint::Linear({0, 0}, Darken(wall, 0.25f), {0, H}, wall));
  // The windows: night outside, between the pillars.
  constexpr float winTop = 150, winBottom = 430;
  NightOutside(c, skin, winTop, winBottom);
  for (float x : {0.0f, 180.0f, 360.0f, 540.0f}) {
    c.Fill(RoundRect({x, (winTop + winBottom) / 2}, 15, (winBottom - winTop) / 2 + 8, 6), wallLight);
    c.Fill(RoundRect({x - 4, (winTop + winBottom) / 2}, 3, (winBottom - winTop) / 2, 2), WithAlpha(kWhite, 0.18f));
  }
  // Rounded window corners, a sill, and the luggage rack over them with bags on it.
  for (float x0 : {15.0f, 195.0f, 375.0f}) {
    c.Fill(Subtract(RectFromTo(x0, winTop, x0 + 150, winBottom), RectFromTo(x0, winTop, x0 + 150, winBottom, 22)), wallLight);
    c.Fill(Outline(RectFromTo(x0, winTop, x0 + 150, winBottom, 22), 2), WithAlpha(kWhite, 0.25f));
  }
  c.Fill(RectFromTo(0, 70, W, winTop - 2), Paint::Linear({0, 70}, Darken(wall, 0.1f), {0, winTop}, wallLight));
  c.Fill(RectFromTo(0, 112, W, 122, 4), trim);
  const Rgba bags[] = {kPink, kMint, kYellow, kSky};
  for (int i = 0; i < 4; ++i) {
    float x = 40 + float(i) * 130;
    c.Fill(RoundRect({x + 30, 98}, 34, 16, 10), bags[i]);
    c.Fill(RoundRect({x + 30, 86}, 12, 5, 4), Darken(bags[i], 0.2f));
  }
  // The ceiling's little warm lights.
  for (int i = 0; i < 6; ++i) {
    Vec at{45 + float(i) * 90, 34};
    c.Fill(Circle(at, 26), Paint::Radial(at, 26, WithAlpha(kYellow, 0.45f), WithAlpha(kYellow, 0)));
    c.Fill(Ellipse(at, 10, 5), Lighten(kYellow, 0.4f));
  }
  c.Fill(RectFromTo(0, winBottom + 6, W, winBottom + 18), trim);
  // The floor and the aisle carpet narrowing to the back.
  float floorTop = 470;
  c.Fill(RectFromTo(0, floorTop, W, H), Paint::Linear({0, floorTop}, Darken(wall, 0.35f), {0, H}, Darken(wall, 0.15f)));
  c.Fill(Polygon({{250, floorTop}, {290, floorTop}, {350, H}, {190, H}}), Hex(0xC0607A));
  for (float y = floorTop + 30; y < H; y += 60) c.Fill(Capsule({270 - (y - floorTop) * 0.07f, y}, {270 + (y - floorTop) * 0.07f, y}, 2), WithAlpha(kYellow, 0.5f));
  // The wall's shadow on the floor under the windows.
  c.Fill(RectFromTo(0, floorTop, W, floorTop + 16), WithAlpha(Darken(wall, 0.6f), 0.35f), {8, 1});
  return c;
}

// A bus seat's back from behind, in the accent: the passenger shows over it. The pivot
// is where the passenger's feet are, 34 pixels above the bottom.
Canvas Seat(const MiniGameSkinEntry& skin) {
  Canvas c(kRedDotSeatWidth, kRedDotSeatHeight);
  const Rgba cloth = Hex(0xE27D9A), dark = Darken(cloth, 0.25f);
  const float cx = kRedDotSeatWidth / 2.0f;
  c.Fill(RoundRect({cx, 102}, 124, 70, 40), WithAlpha(Darken(cloth, 0.6f), 0.35f), {8, 1});
  // The grab bar along the top, on two posts.
  for (float x : {cx - 92, cx + 92}) c.Fill(Capsule({x, 16}, {x, 40}, 5), Hex(0xD9D4E3));
  c.Fill(Capsule({cx - 92, 14}, {cx + 92, 14}, 6), Paint::Linear({0, 8}, kWhite, {0, 20}, Hex(0xC9C2D8)));
  ShapeRef back = RoundRect({cx, 100}, 120, 70, 40);
  c.Fill(back, Paint::Linear({0, 30}, Lighten(cloth, 0.15f), {0, 170}, dark));
  // Quilted panels and the seat's piping.
  for (int i = -1; i <= 1; ++i) c.Fill(Intersect(back, RoundRect({cx + float(i) * 74, 104}, 2, 52, 1)), WithAlpha(dark, 0.7f));
  c.Fill(Outline(RoundRect({cx, 100}, 112, 62, 34), 3), WithAlpha(skin.accent, 0.6f));
  c.Fill(RoundRect({cx, 48}, 96, 10, 8), WithAlpha(kWhite, 0.2f));
  // The white headrest cover and the pocket.
  c.Fill(RoundRect({cx, 44}, 58, 16, 10), WithAlpha(kWhite, 0.88f));
  c.Fill(RoundRect({cx, 142}, 60, 12, 6), WithAlpha(Darken(cloth, 0.45f), 0.55f));
  return c;
}

// ---- the beach at sunset ----

void Towel(Canvas& c, Vec at, const Rgba& color, float tilt) {
  c.Fill(RoundRect(at + Vec{2, 4}, 66, 18, 8, tilt), WithAlpha(Darken(kPeach, 0.35f), 0.35f), {4, 1});
  c.Fill(RoundRect(at, 66, 18, 8, tilt), color);
  for (int i = -2; i <= 2; ++i) c.Fill(RoundRect(at + Rotate({float(i) * 24, 0}, tilt), 5, 16, 2, tilt), WithAlpha(kWhite, 0.6f));
}

Canvas Beach(const MiniGameSkinEntry& skin) {
  Canvas c(kRedDotBackdropWidth, kRedDotBackdropHeight);
  constexpr float horizon = 360, shore = 470;
  c.FillBackground(Paint::Linear3({0, 0}, Hex(0xB9A6E8), Mix(skin.color, kPink, 0.4f), {0, horizon}, Lighten(skin.color, 0.25f)));
  Rng rng(0x62656163u);
  Twinkles(c, rng, 10, 10, 150, 0.6f);
  Vec sun{190, horizon};
  c.Fill(Circle(sun, 120), Paint::Radial(sun, 120, WithAlpha(kYellow, 0.5f), WithAlpha(kYellow, 0)));
  c.Fill(Intersect(Circle(sun, 52), RectFromTo(0, 0, W, horizon)), Paint::Linear({0, horizon - 52}, Lighten(kYellow, 0.3f), {0, horizon}, kOrange));
  // Clouds lit from below.
  for (Vec at : {Vec{420, 160}, Vec{90, 230}, Vec{360, 270}}) {
    c.Fill(Union({Ellipse(at, 48, 12), Ellipse(at + Vec{-20, -8}, 24, 12), Ellipse(at + Vec{14, -10}, 20, 11)}), WithAlpha(Lighten(kPink, 0.4f), 0.8f));
  }
  // The sea with the sun's path, then the wet sand and the foam line.
  c.Fill(RectFromTo(0, horizon, W, shore), Paint::Linear({0, horizon}, Hex(0x9C8FD8), {0, shore}, Hex(0x8FC8E8)));
  for (int i = 0; i < 9; ++i) {
    float y = horizon + 8 + float(i) * 11, half = 40 - float(i) * 2.5f;
    c.Fill(Capsule({sun.x - half, y}, {sun.x + half - float(i % 3) * 6, y}, 2), WithAlpha(kYellow, 0.6f - float(i) * 0.04f));
  }
  for (int i = 0; i < 8; ++i) {
    float x = rng.Range(300, 520), y = rng.Range(horizon + 10, shore - 20);
    c.Fill(Capsule({x, y}, {x + rng.Range(14, 30), y}, 1.4f), WithAlpha(kWhite, 0.5f));
  }
  c.Fill(RectFromTo(0, shore, W, H), Paint::Linear({0, shore}, Hex(0xF6D9B8), {0, H}, Hex(0xFBE7CC)));
  c.Fill(Polyline({{0, shore + 4}, {90, shore + 12}, {200, shore + 2}, {320, shore + 14}, {440, shore + 4}, {540, shore + 12}}, 7), WithAlpha(kWhite, 0.85f));
  // Towels under the friends' feet, shells and a starfish between them.
  Towel(c, OnBg(-2.7f, -1.2f) + Vec{0, 4}, kSky, -0.05f);
  Towel(c, OnBg(2.5f, -0.6f) + Vec{0, 4}, kMint, 0.06f);
  Towel(c, OnBg(-1.6f, -6.4f) + Vec{0, 6}, kPink, 0.04f);
  Towel(c, OnBg(2.6f, -5.4f) + Vec{0, 6}, kYellow, -0.04f);
  c.Fill(Star({300, 640}, 16, 7, 5, -0.3f), kCoral);
  c.Fill(Star({300, 640}, 7, 3, 5, -0.3f), WithAlpha(kWhite, 0.5f));
  for (Vec at : {Vec{70, 880}, Vec{470, 900}, Vec{60, 640}, Vec{500, 560}}) {
    c.Fill(Wedge(at, 12, kPi, 2 * kPi), Lighten(kPink, 0.2f));
    for (int i = 0; i < 3; ++i) c.Fill(Capsule(at, Polar(at, 10, kPi + 0.8f + float(i) * 0.8f), 1), WithAlpha(kRose, 0.6f));
  }
  // A striped umbrella between the two farther friends.
  Vec pole{272, 530};
  Vec top{268, 410};
  c.Fill(Ellipse(pole + Vec{0, 2}, 34, 7), WithAlpha(Darken(kPeach, 0.4f), 0.3f), {3, 1});
  c.Fill(Capsule(pole, top, 3), kWhite);
  for (int i = 0; i < 6; ++i) {
    float a0 = kPi + float(i) * kPi / 6, a1 = a0 + kPi / 6;
    c.Fill(Intersect(Wedge(top + Vec{0, 26}, 72, a0, a1), Ellipse(top + Vec{0, 26}, 72, 46)), i % 2 ? kWhite : kRose);
  }
  return c;
}

// ---- the park picnic ----

Canvas Park(const MiniGameSkinEntry& skin) {
  Canvas c(kRedDotBackdropWidth, kRedDotBackdropHeight);
  constexpr float treeLine = 400;
  c.FillBackground(Paint::Linear({0, 0}, Hex(0xBFE0FF), {0, treeLine}, Hex(0xEAF6FF)));
  for (Vec at : {Vec{110, 150}, Vec{400, 110}, Vec{300, 250}}) {
    c.Fill(Union({Ellipse(at, 54, 18), Circle(at + Vec{-18, -14}, 22), Circle(at + Vec{16, -18}, 26)}), WithAlpha(kWhite, 0.9f));
  }
  // Hills and round trees along the back of the lawn.
  c.Fill(Ellipse({120, treeLine + 30}, 260, 90), Mix(skin.color, kLeaf, 0.35f));
  c.Fill(Ellipse({430, treeLine + 40}, 240, 80), Mix(skin.color, kLeaf, 0.5f));
  Rng rng(0x7061726Bu);
  for (int i = 0; i < 7; ++i) {
    float x = 20 + float(i) * 84 + rng.Range(-10, 10), r = rng.Range(34, 50);
    float y = treeLine - r * 0.4f + rng.Range(-8, 8);
    c.Fill(Capsule({x, y + r}, {x, y + r * 2}, 6), kDarkBrown);
    c.Fill(Circle({x, y}, r), Mix(kLeaf, kGreen, rng.Unit()));
    c.Fill(Circle({x - r * 0.3f, y - r * 0.3f}, r * 0.35f), WithAlpha(kWhite, 0.18f));
  }
  float lawn = treeLine + 40;
  c.Fill(RectFromTo(0, lawn, W, H), Paint::Linear({0, lawn}, Mix(skin.color, kGreen, 0.4f), {0, H}, Lighten(skin.color, 0.2f)));
  // A path winding to the front, flowers in the grass.
  c.Fill(QuadCurve({520, lawn}, {140, 560}, {40, H}, 46), WithAlpha(kCream, 0.9f));
  const Rgba flowers[] = {kWhite, kPink, kYellow, kLavender};
  for (int i = 0; i < 40; ++i) {
    Vec at{rng.Range(0, W), rng.Range(lawn + 20, H)};
    c.Fill(Circle(at, rng.Range(2, 4)), flowers[i % 4]);
  }
  // The checked blanket under the two in front, a basket beside it.
  Vec mid = (OnBg(-1.5f, -5.9f) + OnBg(1.9f, -6.3f)) * 0.5f + Vec{0, 4};
  ShapeRef blanket = RoundRect(mid, 190, 56, 14, 0.02f);
  c.Fill(Moved(blanket, {4, 6}), WithAlpha(Darken(skin.color, 0.5f), 0.3f), {6, 1});
  c.Fill(blanket, kWhite);
  for (int i = -4; i <= 4; ++i) c.Fill(Intersect(blanket, RoundRect(mid + Vec{float(i) * 42, 0}, 12, 60, 0)), WithAlpha(kRose, 0.55f));
  for (int j = -1; j <= 1; ++j) c.Fill(Intersect(blanket, RoundRect(mid + Vec{0, float(j) * 38}, 200, 10, 0)), WithAlpha(kRose, 0.55f));
  Vec basket = OnBg(4.2f, -7.6f);
  c.Fill(Arc(basket + Vec{0, -14}, 22, kPi, 2 * kPi, 5), kDarkBrown);
  c.Fill(RoundRect(basket, 30, 18, 6), kBrown);
  c.Fill(RoundRect(basket + Vec{0, -12}, 32, 6, 3), Lighten(kBrown, 0.2f));
  return c;
}

// The guide's hand: a round fist with the index finger up; its fingertip is at 30% of the
// width, at the top (the game hangs the picture from there).
Canvas Hand() {
  Canvas c(110, 150);
  const Rgba outline = Darken(kSkinShade, 0.35f);
  ShapeRef finger = Capsule({33, 20}, {33, 76}, 15);
  ShapeRef fist = RoundRect({58, 102}, 42, 38, 22, -0.12f);
  ShapeRef thumb = Capsule({22, 96}, {40, 112}, 13);
  ShapeRef hand = Union({finger, fist, thumb});
  c.Fill(Moved(hand, {3, 5}), WithAlpha(kInk, 0.25f), {5, 1});
  c.Fill(Grow(hand, 3.5f), outline);
  c.Fill(hand, Paint::Linear({20, 10}, kWhite, {90, 140}, kSkin));
  for (int i = 0; i < 2; ++i) c.Fill(Capsule({50 + float(i) * 18, 84}, {52 + float(i) * 18, 100}, 1.6f), WithAlpha(outline, 0.6f));
  c.Fill(Ellipse({30, 30}, 5, 8), WithAlpha(kWhite, 0.8f));
  // The cuff.
  c.Fill(RoundRect({66, 138}, 34, 10, 5, -0.12f), kPrimary);
  return c;
}

}  // namespace

std::vector<AtlasSprite> PaintRedDotGameSheet(const MiniGameArtEntry& entry) {
  std::vector<AtlasSprite> sprites;
  for (const MiniGameSkinEntry& skin : entry.skins) {
    if (skin.motif == "bus") {
      sprites.push_back({"reddot_bg_" + skin.key, Bus(skin)});
      sprites.push_back({"reddot_seat_" + skin.key, Seat(skin), {0, 0, 0, 0}, {0.5f, 34.0f / kRedDotSeatHeight}});
    } else if (skin.motif == "beach") {
      sprites.push_back({"reddot_bg_" + skin.key, Beach(skin)});
    } else {
      sprites.push_back({"reddot_bg_" + skin.key, Park(skin)});
    }
  }
  sprites.push_back({"reddot_hand", Hand(), {0, 0, 0, 0}, {0.3f, 1.0f}});
  return sprites;
}

}  // namespace content_gen
