// Flat shapes and soft gradients in the game's pastels: a dreamy backdrop with a glow where
// the disc turns and a dotted lane up from the launcher, discs whose motif ring shows the
// turning, and pins with a round glossy head.
#include "tools/content_gen/needle_game_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/rng.h"

#include <cmath>

namespace content_gen {
namespace {

using namespace style;

// Where the game puts things, in backdrop pixels (the backdrop covers the camera's view:
// 540 x 960 for 10.8 x 19.2 world units, centred 2 units below the disc).
constexpr float kBgScale = 50;  // pixels per world unit on the backdrop
constexpr Vec kDiscOnBg{270, 480 - 2 * kBgScale};
constexpr float kSpawnOnBgY = 480 + 5.6f * kBgScale;

Canvas Backdrop() {
  Canvas c(kNeedleBackdropWidth, kNeedleBackdropHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.FillBackground(Paint::Linear3({0, 0}, Hex(0xFDE6F0), Hex(0xF2ECFB), {0, h}, Hex(0xE2F0FA)));
  // Soft bokeh, the same every build.
  Rng rng(0x6E65656Cu);
  const Rgba tints[] = {kWhite, Hex(0xFFD1E0), Hex(0xDCD2FF), Hex(0xCDEBFF)};
  for (int i = 0; i < 16; ++i) {
    Vec at{rng.Range(0, w), rng.Range(0, h)};
    float r = rng.Range(18, 70);
    c.Fill(Circle(at, r), WithAlpha(tints[i % 4], rng.Range(0.18f, 0.4f)), {r * 0.35f, 1});
  }
  // The stage: a glow behind the disc and a ring it turns in.
  c.Fill(Circle(kDiscOnBg, 205), Paint::Radial(kDiscOnBg, 205, WithAlpha(kWhite, 0.75f), WithAlpha(kWhite, 0)));
  c.Fill(Outline(Circle(kDiscOnBg, 196), 2.5f), WithAlpha(kWhite, 0.7f));
  // The lane a needle flies up, in dots, and the launcher's soft pad.
  for (float y = kDiscOnBg.y + 200; y < kSpawnOnBgY - 14; y += 22) c.Fill(Circle({270, y}, 3.2f), WithAlpha(Hex(0xB9A6FF), 0.45f));
  c.Fill(Ellipse({270, kSpawnOnBgY + 118}, 92, 26), WithAlpha(Hex(0xB9A6FF), 0.22f), {10, 1});
  c.Fill(Ellipse({270, kSpawnOnBgY + 114}, 70, 16), WithAlpha(kWhite, 0.7f), {4, 1});
  // A few twinkles.
  const Vec twinkles[] = {{72, 150}, {470, 240}, {60, 560}, {486, 640}, {120, 860}, {430, 900}};
  for (Vec t : twinkles) c.Fill(Star(t, 11, 3.5f, 4), WithAlpha(kWhite, 0.85f));
  return c;
}

ShapeRef Motif(const std::string& motif, Vec at, float size, float angle) {
  if (motif == "flower") {
    std::vector<ShapeRef> petals;
    for (int i = 0; i < 5; ++i) petals.push_back(Circle(Polar(at, size * 0.42f, angle + i * 2 * kPi / 5), size * 0.3f));
    return Subtract(Union(std::move(petals)), Circle(at, size * 0.16f));
  }
  if (motif == "star") return Star(at, size * 0.55f, size * 0.24f, 5, angle - kPi / 2);
  return Turned(Heart(at, size), angle + kPi / 2, at);
}

// A little instant photo for the cork board: a white frame round a pastel picture.
void Polaroid(Canvas& c, Vec at, float angle, const Rgba& tint) {
  c.Fill(RoundRect(at + Vec{1.5f, 2.5f}, 17, 20, 3, angle), WithAlpha(Hex(0x6B4A2E), 0.3f), {2, 1});
  c.Fill(RoundRect(at, 17, 20, 3, angle), kWhite);
  Vec picture = at + Rotate({0, -3.5f}, angle);
  c.Fill(RoundRect(picture, 12.5f, 12, 2, angle), tint);
  c.Fill(Heart(picture + Rotate({0, 1}, angle), 11), WithAlpha(kWhite, 0.9f));
}

// The photo wall's cork: speckled, with a ring of pinned photos that shows the turning.
Canvas CorkDisc(const MiniGameSkinEntry& skin) {
  Canvas c(kNeedleDiscSize, kNeedleDiscSize);
  const Vec o{180, 180};
  c.Fill(Circle(o, 166), WithAlpha(Darken(skin.color, 0.4f), 0.3f), {10, 1});
  c.Fill(Circle(o, 165), Paint::Radial(o, 165, Lighten(skin.color, 0.18f), Darken(skin.color, 0.08f)));
  Rng rng(0x636F726Bu);
  for (int i = 0; i < 140; ++i) {
    float a = rng.Range(0, 2 * kPi), r = 150 * std::sqrt(rng.Unit());
    c.Fill(Circle(Polar(o, r, a), rng.Range(1.2f, 3.2f)), WithAlpha(Darken(skin.color, rng.Range(0.15f, 0.35f)), 0.55f));
  }
  c.Fill(Outline(Circle(o, 162), 7), Darken(skin.color, 0.22f));
  const Rgba tints[] = {Hex(0xFFB3C7), Hex(0xBFE8D4), Hex(0xC9BEFF), Hex(0xFFE0A3)};
  for (int i = 0; i < 8; ++i) {
    float a = i * 2 * kPi / 8;
    Polaroid(c, Polar(o, 108, a), a + kPi / 2 + (i % 2 ? 0.12f : -0.12f), tints[i % 4]);
  }
  c.Fill(Circle(o, 66), WithAlpha(Darken(skin.color, 0.4f), 0.25f), {6, 1});
  c.Fill(Circle(o, 64), kWhite);
  c.Fill(Outline(Circle(o, 56), 2.5f), WithAlpha(skin.accent, 0.4f));
  return c;
}

Canvas Disc(const MiniGameSkinEntry& skin) {
  if (skin.motif == "cork") return CorkDisc(skin);
  Canvas c(kNeedleDiscSize, kNeedleDiscSize);
  const Vec o{180, 180};
  const Rgba light = Lighten(skin.color, 0.3f), dark = Darken(skin.color, 0.12f);
  // Lit from the middle, not from a side: the disc turns, and its light must not.
  c.Fill(Circle(o, 166), WithAlpha(Darken(skin.color, 0.35f), 0.3f), {10, 1});
  c.Fill(Circle(o, 165), Paint::Radial(o, 165, light, dark));
  c.Fill(Outline(Circle(o, 165), 3), WithAlpha(kWhite, 0.55f));
  c.Fill(Outline(Circle(o, 136), 3), WithAlpha(kWhite, 0.35f));
  // The motif ring: eight of them, each turned to face outwards, so the turning shows.
  for (int i = 0; i < 8; ++i) {
    float a = i * 2 * kPi / 8;
    c.Fill(Motif(skin.motif, Polar(o, 104, a), 40, a), WithAlpha(kWhite, 0.92f));
  }
  for (int i = 0; i < 8; ++i) c.Fill(Circle(Polar(o, 104, (i + 0.5f) * 2 * kPi / 8), 4), WithAlpha(kWhite, 0.6f));
  // The white centre where the counter sits.
  c.Fill(Circle(o, 66), WithAlpha(Darken(skin.color, 0.3f), 0.25f), {6, 1});
  c.Fill(Circle(o, 64), kWhite);
  c.Fill(Outline(Circle(o, 56), 2.5f), WithAlpha(skin.color, 0.35f));
  return c;
}

// Hangs from its tip at the top; the head is the bottom of the picture.
Canvas Pin(const Rgba& head, const Rgba& shaft, bool given) {
  Canvas c(kNeedlePinWidth, kNeedlePinHeight);
  const float cx = kNeedlePinWidth / 2.0f, headY = kNeedlePinHeight - kNeedlePinWidth / 2.0f;
  c.Fill(Capsule({cx, 6}, {cx, headY - 10}, 4.5f), shaft);
  c.Fill(Circle({cx, headY + 2}, 25), WithAlpha(Darken(head, 0.4f), 0.3f), {3, 1});
  c.Fill(Circle({cx, headY}, 25), Paint::Linear({cx - 18, headY - 20}, Lighten(head, 0.28f), {cx + 18, headY + 22}, Darken(head, 0.12f)));
  c.Fill(Outline(Circle({cx, headY}, 24.5f), 2), WithAlpha(kWhite, 0.7f));
  if (given) c.Fill(Circle({cx, headY}, 7), WithAlpha(kWhite, 0.9f));
  c.Fill(Ellipse({cx - 8, headY - 10}, 9, 5, -0.6f), WithAlpha(kWhite, 0.55f));
  return c;
}

}  // namespace

std::vector<AtlasSprite> PaintNeedleGameSheet(const MiniGameArtEntry& entry) {
  std::vector<AtlasSprite> sprites;
  sprites.push_back({"needle_bg", Backdrop()});
  constexpr std::array<float, 2> kTip{0.5f, 1.0f};
  for (const MiniGameSkinEntry& skin : entry.skins) {
    sprites.push_back({"needle_disc_" + skin.key, Disc(skin)});
    sprites.push_back({"needle_pin_" + skin.key, Pin(skin.accent, Darken(skin.accent, 0.5f), false), {0, 0, 0, 0}, kTip});
    // The given needles: the same pin in a quiet grey-lilac, so the player tells them apart.
    Rgba quiet = Mix(Hex(0xB4AEC6), skin.accent, 0.2f);
    sprites.push_back({"needle_pin_pre_" + skin.key, Pin(quiet, Darken(quiet, 0.45f), true), {0, 0, 0, 0}, kTip});
  }
  return sprites;
}

}  // namespace content_gen
