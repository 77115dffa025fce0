// Flat shapes and soft gradients: a ground per place with a quiet lane where the maze
// runs, a start pad with what is carried, the goal it is carried to, and a small ornament
// for the walls' ends. Motifs: "delivery" (winter strawberries to a house), "garden" (a
// letter to the garden gate), "night" (a wish star to the moon).
#include "tools/content_gen/line_game_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/rng.h"

#include <cmath>

namespace content_gen {
namespace {

using namespace style;

// World (x, y) → backdrop pixels: 50 a unit, the camera's 10.8 × 19.2 units centred.
Vec OnBg(float x, float y) { return {(x + 5.4f) * 50, (9.6f - y) * 50}; }

struct Ground {
  Rgba top, bottom, lane, speck;
};

Ground GroundOf(const MiniGameSkinEntry& skin) {
  if (skin.motif == "garden") return {Hex(0xE3F4DF), Hex(0xCBEBD2), Hex(0xF6EEDC), Hex(0x9ED8A8)};
  if (skin.motif == "night") return {Hex(0x4A4785), Hex(0x7C6DB8), Hex(0x5D5798), Hex(0xFFF4D6)};
  return {Hex(0xEEF5FC), Hex(0xF5EEF8), Hex(0xE4E2EE), kWhite};
}

Canvas Backdrop(const MiniGameSkinEntry& skin) {
  Canvas c(kLineBackdropWidth, kLineBackdropHeight);
  const float w = float(c.Width()), h = float(c.Height());
  Ground g = GroundOf(skin);
  c.FillBackground(Paint::Linear({0, 0}, g.top, {0, h}, g.bottom));
  // The lane the maze lies on, and the two pockets' floors.
  Vec a = OnBg(-5.0f, 6.1f), b = OnBg(5.0f, -9.1f);
  c.Fill(RectFromTo(a.x - 6, a.y - 6, b.x + 6, b.y + 6, 22), WithAlpha(g.lane, 0.85f), {2, 1});
  Rng rng(skin.motif == "night" ? 0x6E696768u : skin.motif == "garden" ? 0x67617264u : 0x736E6F77u);
  if (skin.motif == "night") {
    for (int i = 0; i < 60; ++i) {
      Vec at{rng.Range(0, w), rng.Range(0, h)};
      c.Fill(Circle(at, rng.Range(0.8f, 2.2f)), WithAlpha(g.speck, rng.Range(0.4f, 0.9f)));
    }
    for (int i = 0; i < 10; ++i) c.Fill(Star({rng.Range(0, w), rng.Range(0, h)}, 7, 2.4f, 4), WithAlpha(kYellow, 0.7f));
  } else if (skin.motif == "garden") {
    for (int i = 0; i < 70; ++i) {
      Vec at{rng.Range(0, w), rng.Range(0, h)};
      c.Fill(Ellipse(at, rng.Range(2, 4), rng.Range(5, 8), rng.Range(-0.4f, 0.4f)), WithAlpha(g.speck, 0.55f));
    }
    const Rgba petals[] = {kPink, kYellow, kWhite, kLavender};
    for (int i = 0; i < 18; ++i) {
      Vec at{rng.Range(0, w), rng.Range(0, h)};
      c.Fill(Circle(at, 3.2f), WithAlpha(petals[i % 4], 0.8f));
    }
  } else {
    for (int i = 0; i < 90; ++i) {
      Vec at{rng.Range(0, w), rng.Range(0, h)};
      c.Fill(Circle(at, rng.Range(1.5f, 5)), WithAlpha(kWhite, rng.Range(0.5f, 0.95f)), {1.5f, 1});
    }
    for (int i = 0; i < 8; ++i) c.Fill(Star({rng.Range(0, w), rng.Range(0, h)}, 8, 2, 6), WithAlpha(kSky, 0.5f));
  }
  // Warm rugs in the four side rooms where the characters stand.
  for (Vec room : {OnBg(-3.5f, -7.8f), OnBg(3.5f, -7.8f), OnBg(-3.5f, 4.9f), OnBg(3.5f, 4.9f)})
    c.Fill(Ellipse({room.x, room.y + 28}, 62, 16), WithAlpha(kWhite, skin.motif == "night" ? 0.18f : 0.55f), {6, 1});
  return c;
}

// A pad with a soft dashed ring: the place a stroke begins or ends.
void Pad(Canvas& c, const Rgba& tint) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Fill(RoundRect({w / 2, h / 2 + 4}, w / 2 - 8, h / 2 - 10, 30), WithAlpha(Darken(tint, 0.4f), 0.18f), {6, 1});
  c.Fill(RoundRect({w / 2, h / 2}, w / 2 - 8, h / 2 - 10, 30), WithAlpha(Lighten(tint, 0.72f), 0.92f));
  for (int i = 0; i < 28; ++i) {
    float t = float(i) / 28;
    // Dots round the pad's edge.
    float per = 2 * (w - 40) + 2 * (h - 44), d = t * per;
    Vec at = d < w - 40 ? Vec{20 + d, 22} : d < w - 40 + h - 44 ? Vec{w - 20, 22 + d - (w - 40)}
             : d < 2 * (w - 40) + h - 44 ? Vec{w - 20 - (d - (w - 40) - (h - 44)), h - 22}
                                        : Vec{20, h - 22 - (d - 2 * (w - 40) - (h - 44))};
    c.Fill(Circle(at, 3.2f), WithAlpha(tint, 0.75f));
  }
}

void Strawberry(Canvas& c, Vec at, float s) {
  c.Fill(Subtract(Circle(at, s), Circle({at.x, at.y - s * 1.3f}, s * 0.6f)), Hex(0xFF5F7E));
  c.Fill(Polygon({{at.x - s, at.y - s * 0.2f}, {at.x + s, at.y - s * 0.2f}, {at.x, at.y + s * 1.25f}}), Hex(0xFF5F7E));
  for (Vec seed : {Vec{-0.4f, 0.1f}, Vec{0.35f, 0}, Vec{0, 0.5f}, Vec{-0.1f, -0.25f}, Vec{0.45f, -0.35f}})
    c.Fill(Ellipse({at.x + seed.x * s, at.y + seed.y * s}, 1.6f, 2.4f), WithAlpha(kCream, 0.9f));
  c.Fill(Star({at.x, at.y - s * 0.55f}, s * 0.55f, s * 0.22f, 5), kLeaf);
}

Canvas Start(const MiniGameSkinEntry& skin) {
  Canvas c(kLineAreaWidth, kLineAreaHeight);
  Pad(c, skin.accent);
  const Vec o{160, 98};
  if (skin.motif == "garden") {
    // A letter with a heart seal.
    c.Fill(RoundRect({o.x + 3, o.y + 5}, 62, 42, 8), WithAlpha(Darken(skin.accent, 0.5f), 0.2f), {4, 1});
    c.Fill(RoundRect(o, 62, 42, 8), kWhite);
    c.Fill(Polyline({{o.x - 58, o.y - 36}, {o.x, o.y + 6}, {o.x + 58, o.y - 36}}, 4), WithAlpha(kGrey, 1));
    c.Fill(Heart({o.x, o.y + 8}, 30), kRose);
  } else if (skin.motif == "night") {
    // A wish star with its trail.
    c.Fill(Capsule({o.x - 70, o.y + 30}, {o.x - 10, o.y + 4}, 7), WithAlpha(kWhite, 0.6f));
    c.Fill(Star({o.x + 6, o.y - 4}, 44, 20, 5), Paint::Linear({o.x - 30, o.y - 40}, Hex(0xFFF0A8), {o.x + 30, o.y + 40}, kGold));
    c.Fill(Circle({o.x - 6, o.y - 10}, 4), WithAlpha(kInk, 0.8f));
    c.Fill(Circle({o.x + 16, o.y - 10}, 4), WithAlpha(kInk, 0.8f));
    c.Fill(Arc({o.x + 5, o.y}, 8, 0.3f, kPi - 0.3f, 3), WithAlpha(kInk, 0.8f));
  } else {
    // The parcel of winter strawberries.
    c.Fill(RoundRect({o.x + 3, o.y + 8}, 66, 44, 10), WithAlpha(kDarkBrown, 0.25f), {4, 1});
    c.Fill(RoundRect(o, 66, 44, 10), Paint::Linear({o.x, o.y - 44}, Hex(0xE9BE8E), {o.x, o.y + 44}, Hex(0xD49E6E)));
    c.Fill(RectFromTo(o.x - 12, o.y - 44, o.x + 12, o.y + 44), WithAlpha(Hex(0xF6DDB8), 0.9f));
    for (float dx : {-44.0f, 0.0f, 44.0f}) Strawberry(c, {o.x + dx, o.y - 52}, 15);
  }
  return c;
}

Canvas Goal(const MiniGameSkinEntry& skin) {
  Canvas c(kLineAreaWidth, kLineAreaHeight);
  Pad(c, skin.accent);
  const Vec o{160, 104};
  if (skin.motif == "garden") {
    // The garden gate under a flower arch.
    c.Fill(Arc({o.x, o.y + 10}, 62, kPi, 2 * kPi, 12), kLeaf);
    for (int i = 0; i < 7; ++i) c.Fill(Circle(Polar({o.x, o.y + 10}, 62, kPi + (i + 0.5f) * kPi / 7), 8), i % 2 ? kPink : kYellow);
    for (float dx : {-30.0f, -10.0f, 10.0f, 30.0f}) c.Fill(RoundRect({o.x + dx, o.y + 30}, 7, 38, 4), kWhite);
    c.Fill(RectFromTo(o.x - 42, o.y + 14, o.x + 42, o.y + 22, 3), kWhite);
  } else if (skin.motif == "night") {
    // The moon, asleep on a cloud.
    c.Fill(Subtract(Circle({o.x, o.y - 8}, 48), Circle({o.x + 26, o.y - 22}, 42)), Paint::Linear({o.x - 40, o.y - 50}, Hex(0xFFF4C8), {o.x, o.y + 40}, kGold));
    c.Fill(Union({Circle({o.x - 34, o.y + 44}, 22), Circle({o.x, o.y + 34}, 30), Circle({o.x + 36, o.y + 46}, 20),
                  RoundRect({o.x, o.y + 54}, 60, 14, 12)}),
           kWhite);
  } else {
    // The house the strawberries go to: a snowy roof and a door with a wreath.
    c.Fill(RoundRect({o.x + 3, o.y + 24}, 62, 42, 8), WithAlpha(kDarkBrown, 0.2f), {4, 1});
    c.Fill(RoundRect({o.x, o.y + 20}, 62, 42, 8), Hex(0xFFE9D6));
    c.Fill(Polygon({{o.x - 80, o.y - 14}, {o.x, o.y - 74}, {o.x + 80, o.y - 14}}), Hex(0xFF8A80));
    c.Fill(Capsule({o.x - 78, o.y - 16}, {o.x, o.y - 74}, 7), kWhite);
    c.Fill(Capsule({o.x, o.y - 74}, {o.x + 78, o.y - 16}, 7), kWhite);
    c.Fill(RoundRect({o.x, o.y + 34}, 20, 28, 6), Hex(0xC8946B));
    c.Fill(Outline(Circle({o.x, o.y + 22}, 9), 4), kLeaf);
    c.Fill(RoundRect({o.x - 40, o.y + 16}, 12, 12, 3), kSky);
    c.Fill(RoundRect({o.x + 40, o.y + 16}, 12, 12, 3), kSky);
  }
  return c;
}

Canvas Deco(const MiniGameSkinEntry& skin) {
  Canvas c(kLineDecoSize, kLineDecoSize);
  const Vec o{32, 32};
  if (skin.motif == "garden") {
    for (int i = 0; i < 5; ++i) c.Fill(Circle(Polar(o, 11, i * 2 * kPi / 5), 9), i % 2 ? kPink : Hex(0xFFC2D4));
    c.Fill(Circle(o, 7), kYellow);
  } else if (skin.motif == "night") {
    c.Fill(Star(o, 24, 11, 5), Paint::Linear({10, 8}, Hex(0xFFF0A8), {54, 56}, kGold));
  } else {
    // A little traffic cone: the road works.
    c.Fill(Ellipse({32, 55}, 22, 6), WithAlpha(kDarkBrown, 0.25f), {2, 1});
    c.Fill(Polygon({{32, 6}, {46, 52}, {18, 52}}), Hex(0xFF8A4C));
    c.Fill(Polygon({{26.5f, 24}, {37.5f, 24}, {40.5f, 34}, {23.5f, 34}}), kWhite);
    c.Fill(RoundRect({32, 53}, 22, 4, 3), Hex(0xE5703A));
  }
  return c;
}

}  // namespace

std::vector<AtlasSprite> PaintLineGameSheet(const MiniGameArtEntry& entry) {
  std::vector<AtlasSprite> sprites;
  for (const MiniGameSkinEntry& skin : entry.skins) {
    sprites.push_back({"line_bg_" + skin.key, Backdrop(skin)});
    sprites.push_back({"line_start_" + skin.key, Start(skin)});
    sprites.push_back({"line_goal_" + skin.key, Goal(skin)});
    sprites.push_back({"line_deco_" + skin.key, Deco(skin)});
  }
  return sprites;
}

}  // namespace content_gen
