// Flat shapes and soft gradients in the game's pastels: the lamps are white glossy orbs the
// game tints (so their shading survives any colour), the jar is frosted glass, and each
// level's backdrop sets the scene of its story: a photo gallery, a sweet shop, a night
// market under string lights.
#include "tools/content_gen/ball_game_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/rng.h"

#include <cmath>

namespace content_gen {
namespace {

using namespace style;

// The jar in its picture's pixels: inner walls at x 20 and 600, floor at y 410, rim at 30,
// the collecting line at 110 (world 1.5 / 7.3, 0.6, 4.4 and 3.6).
constexpr float kJarL = 20, kJarR = 600, kJarFloor = 410, kJarRim = 30, kJarLine = 110;

Canvas Lamp() {
  Canvas c(kBallLampSize, kBallLampSize);
  const Vec o{36, 36};
  c.Fill(Circle(o, 35), Paint::Radial({28, 26}, 44, kWhite, Hex(0xD9D6E2)));
  c.Fill(Outline(Circle(o, 34.5f), 1.6f), WithAlpha(Hex(0x8E889E), 0.45f));
  // A little filament, so a lamp reads as a lamp.
  c.Fill(QuadCurve({26, 44}, {36, 30}, {46, 44}, 3), WithAlpha(Hex(0xA8A2B8), 0.8f));
  c.Fill(Capsule({30, 46}, {30, 56}, 1.8f), WithAlpha(Hex(0xA8A2B8), 0.7f));
  c.Fill(Capsule({42, 46}, {42, 56}, 1.8f), WithAlpha(Hex(0xA8A2B8), 0.7f));
  c.Fill(Ellipse({25, 22}, 10, 6, -0.6f), WithAlpha(kWhite, 0.95f), {2, 1});
  c.Fill(Circle({47, 50}, 3), WithAlpha(kWhite, 0.6f));
  return c;
}

Canvas Glow() {
  Canvas c(kBallGlowSize, kBallGlowSize);
  const Vec o{80, 80};
  c.Fill(Circle(o, 80), Paint::Radial(o, 80, WithAlpha(kWhite, 0.9f), WithAlpha(kWhite, 0)));
  return c;
}

Canvas Paddle(const MiniGameSkinEntry& skin) {
  Canvas c(kBallPaddleWidth, kBallPaddleHeight);
  const float w = kBallPaddleWidth, h = kBallPaddleHeight;
  c.Fill(RoundRect({w / 2, h / 2}, w / 2 - 1, h / 2 - 1, h / 2 - 1),
         Paint::Linear({0, 0}, Lighten(skin.accent, 0.25f), {0, h}, Darken(skin.accent, 0.12f)));
  c.Fill(Outline(RoundRect({w / 2, h / 2}, w / 2 - 1.5f, h / 2 - 1.5f, h / 2 - 1.5f), 2), WithAlpha(Darken(skin.accent, 0.3f), 0.5f));
  c.Fill(Capsule({20, 11}, {w - 20, 11}, 3), WithAlpha(kWhite, 0.55f));
  // The grip in the middle: where a finger takes it.
  for (int i = -2; i <= 2; ++i) c.Fill(Capsule({w / 2 + i * 12.0f, 15}, {w / 2 + i * 12.0f, 27}, 2.6f), WithAlpha(kWhite, 0.75f));
  return c;
}

Canvas JarBody() {
  Canvas c(kBallJarWidth, kBallJarHeight);
  const float cx = kBallJarWidth / 2.0f;
  // The glass's inside: a frosted lilac, darker at the bottom.
  c.Fill(RectFromTo(kJarL - 10, kJarRim, kJarR + 10, kJarFloor + 10, 36),
         Paint::Linear({0, kJarRim}, WithAlpha(kWhite, 0.55f), {0, kJarFloor}, WithAlpha(Hex(0xDCD2FF), 0.75f)));
  // The collecting line: dashes across the glass.
  for (float x = kJarL + 18; x < kJarR - 18; x += 34) c.Fill(Capsule({x, kJarLine}, {x + 16, kJarLine}, 3), WithAlpha(kPrimary, 0.7f));
  c.Fill(Ellipse({cx, kJarFloor + 14}, 270, 14), WithAlpha(Hex(0x9B87F5), 0.2f), {8, 1});
  return c;
}

Canvas JarGlass() {
  Canvas c(kBallJarWidth, kBallJarHeight);
  // The walls as the lamps see them: a rounded rim of glass.
  ShapeRef glass = Subtract(RectFromTo(kJarL - 14, kJarRim - 6, kJarR + 14, kJarFloor + 14, 40),
                            RectFromTo(kJarL + 8, kJarRim - 40, kJarR - 8, kJarFloor - 8, 28));
  c.Fill(glass, WithAlpha(kWhite, 0.85f));
  c.Fill(Outline(RectFromTo(kJarL - 14, kJarRim - 6, kJarR + 14, kJarFloor + 14, 40), 3), WithAlpha(Hex(0xB9A6FF), 0.8f));
  c.Fill(Outline(RectFromTo(kJarL + 8, kJarRim - 40, kJarR - 8, kJarFloor - 8, 28), 2), WithAlpha(Hex(0xCFC4E6), 0.7f));
  // Gloss: two tall streaks on the left, one on the right.
  c.Fill(Capsule({kJarL + 40, kJarRim + 40}, {kJarL + 40, kJarFloor - 60}, 7), WithAlpha(kWhite, 0.55f));
  c.Fill(Capsule({kJarL + 62, kJarRim + 60}, {kJarL + 62, kJarRim + 140}, 4), WithAlpha(kWhite, 0.45f));
  c.Fill(Capsule({kJarR - 40, kJarRim + 150}, {kJarR - 40, kJarFloor - 40}, 5), WithAlpha(kWhite, 0.4f));
  // The rim's lips at the mouth.
  c.Fill(Capsule({kJarL - 14, kJarRim - 4}, {kJarL + 10, kJarRim - 4}, 9), Hex(0xEDE6FF));
  c.Fill(Capsule({kJarR - 10, kJarRim - 4}, {kJarR + 14, kJarRim - 4}, 9), Hex(0xEDE6FF));
  return c;
}

// A friendly pointing hand, the fingertip at the top, a little left of the middle.
Canvas Hand() {
  Canvas c(120, 160);
  const Rgba skin = kSkin, shade = kSkinShade, line = WithAlpha(Hex(0xC9967A), 0.8f);
  c.Shadow(Union({Capsule({48, 18}, {48, 80}, 15), RoundRect({62, 112}, 40, 38, 26)}), {3, 5}, 6, WithAlpha(kInk, 0.25f));
  c.Fill(RoundRect({62, 112}, 40, 38, 26), skin);
  c.Fill(Capsule({48, 18}, {48, 86}, 15), skin);
  for (float x : {76.0f, 96.0f}) c.Fill(Capsule({x, 84}, {x, 98}, 11), shade);
  c.Fill(Outline(RoundRect({62, 112}, 40, 38, 26), 2), line);
  c.Fill(Outline(Capsule({48, 18}, {48, 86}, 15), 2), line);
  c.Fill(Ellipse({48, 16}, 8, 6), WithAlpha(kWhite, 0.7f));
  c.Fill(RoundRect({62, 152}, 34, 8, 6), kPrimary);
  return c;
}

// ---- backdrops ----

void Frame(Canvas& c, Vec at, float w, float h, const Rgba& tint) {
  c.Shadow(RoundRect(at, w / 2, h / 2, 6), {3, 6}, 8, WithAlpha(kInk, 0.18f));
  c.Fill(RoundRect(at, w / 2, h / 2, 6), kWhite);
  c.Fill(RoundRect(at, w / 2 - 8, h / 2 - 8, 3), Paint::Linear({at.x, at.y - h / 2}, Lighten(tint, 0.4f), {at.x, at.y + h / 2}, tint));
  c.Fill(Circle({at.x - w * 0.18f, at.y - h * 0.12f}, std::min(w, h) * 0.12f), WithAlpha(kWhite, 0.8f));
  c.Fill(Triangle({at.x - w / 2 + 10, at.y + h / 2 - 10}, {at.x, at.y}, {at.x + w / 2 - 10, at.y + h / 2 - 10}), WithAlpha(Darken(tint, 0.2f), 0.6f));
}

void Gallery(Canvas& c, const Rgba& base) {
  const float w = float(c.Width()), h = float(c.Height());
  c.FillBackground(Paint::Linear({0, 0}, Lighten(base, 0.55f), {0, h}, Lighten(base, 0.3f)));
  // Picture rail and frames along the walls either side of the lamps' column.
  c.Fill(RectFromTo(0, 120, w, 126), WithAlpha(Darken(base, 0.15f), 0.4f));
  const Rgba tints[] = {Hex(0xFFB3C7), Hex(0xBFE8D4), Hex(0xC9BEFF), Hex(0xFFE0A3), Hex(0x9CCBFF)};
  const Vec frames[] = {{48, 220}, {492, 250}, {40, 420}, {500, 470}, {46, 640}, {494, 690}};
  for (int i = 0; i < 6; ++i) Frame(c, frames[i], 64, 84, tints[i % 5]);
  // Spotlights from the ceiling.
  for (float x : {110.0f, 270.0f, 430.0f}) {
    c.Fill(Triangle({x - 8, 0}, {x - 90, h * 0.62f}, {x + 90, h * 0.62f}), WithAlpha(kWhite, 0.18f), {20, 1});
    c.Fill(RoundRect({x, 8}, 16, 10, 5), Hex(0x6E6A80));
  }
  // The floor.
  c.Fill(RectFromTo(0, h - 60, w, h), Paint::Linear({0, h - 60}, Hex(0xE9DCCB), {0, h}, Hex(0xD8C4AE)));
}

void SweetShop(Canvas& c, const Rgba& base) {
  const float w = float(c.Width()), h = float(c.Height());
  c.FillBackground(Paint::Linear({0, 0}, Lighten(base, 0.6f), {0, h}, Lighten(base, 0.4f)));
  for (float x = 0; x < w; x += 60) c.Fill(RectFromTo(x, 0, x + 30, h), WithAlpha(kWhite, 0.35f));
  // Shelves of candy jars at the sides.
  const Rgba candy[] = {kPink, kMint, kYellow, kLavender, kSky};
  Rng rng(0x73776565u);
  for (float y : {260.0f, 520.0f}) {
    for (float x0 : {0.0f, 440.0f}) {
      c.Fill(RectFromTo(x0, y, x0 + 100, y + 10, 4), Hex(0xE8B9A0));
      for (int k = 0; k < 2; ++k) {
        Vec jar{x0 + 28 + k * 46, y - 34};
        c.Fill(RoundRect(jar, 18, 30, 10), WithAlpha(kWhite, 0.7f));
        for (int d = 0; d < 5; ++d)
          c.Fill(Circle(jar + Vec{rng.Range(-10, 10), rng.Range(-2, 22)}, 6), candy[(d + k) % 5]);
        c.Fill(RoundRect(jar - Vec{0, 32}, 16, 5, 3), Hex(0xFF8FB1));
      }
    }
  }
  // An awning along the top.
  for (int i = 0; i < 10; ++i) {
    float x = i * 54.0f;
    c.Fill(RectFromTo(x, 0, x + 54, 70), i % 2 ? kWhite : Hex(0xFF8FB1));
    c.Fill(Circle({x + 27, 70}, 27), i % 2 ? kWhite : Hex(0xFF8FB1));
  }
  c.Fill(RectFromTo(0, h - 60, w, h), Paint::Linear({0, h - 60}, Hex(0xF6D9C4), {0, h}, Hex(0xEFC6AE)));
}

void NightMarket(Canvas& c, const Rgba& base) {
  const float w = float(c.Width()), h = float(c.Height());
  c.FillBackground(Paint::Linear3({0, 0}, Darken(base, 0.05f), Lighten(base, 0.35f), {0, h}, Hex(0xFFE3EE)));
  Rng rng(0x6E696768u);
  for (int i = 0; i < 40; ++i) c.Fill(Star({rng.Range(0, w), rng.Range(0, h * 0.5f)}, rng.Range(3, 7), 1.5f, 4), WithAlpha(kWhite, rng.Range(0.5f, 0.9f)));
  c.Fill(Circle({440, 110}, 44), Hex(0xFFF4D6));
  c.Fill(Circle({458, 98}, 40), Lighten(base, 0.05f));
  // String lights swagging across.
  const Rgba bulbs[] = {kYellow, kPink, kMint, kSky, kPeach};
  for (float y0 : {170.0f, 330.0f}) {
    std::vector<Vec> rope;
    for (int i = 0; i <= 20; ++i) {
      float t = i / 20.0f;
      rope.push_back({t * w, y0 + 40 * std::sin(t * kPi)});
    }
    c.Fill(Polyline(rope, 2), WithAlpha(Hex(0x5A4F75), 0.6f));
    for (int i = 1; i < 20; i += 2) {
      Vec at = rope[size_t(i)] + Vec{0, 10};
      c.Fill(Circle(at, 14), WithAlpha(bulbs[i % 5], 0.35f), {8, 1});
      c.Fill(Circle(at, 6), bulbs[i % 5]);
    }
  }
  // Stall roofs at the sides, low.
  for (float x0 : {-20.0f, 420.0f}) {
    c.Fill(Triangle({x0, 640}, {x0 + 70, 590}, {x0 + 140, 640}), Hex(0xFF8FB1));
    c.Fill(RectFromTo(x0 + 10, 640, x0 + 130, 760), WithAlpha(Hex(0xFFF3DC), 0.9f));
    c.Fill(RectFromTo(x0 + 30, 670, x0 + 110, 720, 6), WithAlpha(Hex(0xFFD66B), 0.8f));
  }
  c.Fill(RectFromTo(0, h - 60, w, h), Paint::Linear({0, h - 60}, Hex(0xE4D5F3), {0, h}, Hex(0xD4C1EC)));
}

Canvas Backdrop(const MiniGameSkinEntry& skin) {
  Canvas c(kBallBackdropWidth, kBallBackdropHeight);
  if (skin.motif == "sweets") SweetShop(c, skin.color);
  else if (skin.motif == "night") NightMarket(c, skin.color);
  else Gallery(c, skin.color);
  return c;
}

}  // namespace

std::vector<AtlasSprite> PaintBallGameSheet(const MiniGameArtEntry& entry) {
  std::vector<AtlasSprite> sprites;
  sprites.push_back({"ball_lamp", Lamp()});
  sprites.push_back({"ball_glow", Glow()});
  sprites.push_back({"ball_jar", JarBody()});
  sprites.push_back({"ball_jar_glass", JarGlass()});
  sprites.push_back({"ball_hand", Hand()});
  for (const MiniGameSkinEntry& skin : entry.skins) {
    sprites.push_back({"ball_bg_" + skin.key, Backdrop(skin)});
    sprites.push_back({"ball_paddle_" + skin.key, Paddle(skin)});
  }
  return sprites;
}

}  // namespace content_gen
