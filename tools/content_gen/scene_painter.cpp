// Landscape scenes, back to front: sky, far shapes, near shapes, sparkle.
#include "tools/content_gen/scene_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/rng.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// Paints landscape pictures in a space 100 units high and f.w units wide, with y growing downward.
// DrawScene builds one Frame and hands it by reference to the painter of the named scene, which
// starts with Sky and lays each further fill over the earlier ones, so far things must come before
// near things. The Frame owns the random generator and all the helpers draw from that one stream.
// Adding, removing or reordering a random draw therefore moves everything scattered after it in
// the same scene.
struct Frame {
  Canvas& c;
  float w;  // local width; height is always 100
  const PicturePalette& pal;
  Rng rng;
};

// The rectangle runs one unit past the frame on the left, right, top and bottom, so its own edge
// stays out of the picture.
void Sky(Frame& f, const Rgba& top, const Rgba& bottom) {
  f.c.Fill(RectFromTo(-1, -1, f.w + 1, 101), VGrad(top, bottom, 0, 100));
}

// A soft rolling band of hills whose top follows a few sine waves.
ShapeRef Hills(float w, float baseY, float amplitude, float phase, float waves) {
  // The outline starts below the picture, follows the wave from left to right in 49 samples and
  // ends below the picture again, so only the top edge is seen.
  std::vector<Vec> pts{{-2, 102}};
  for (int i = 0; i <= 48; ++i) {
    float x = -2 + (w + 4) * i / 48.0f;
    // The weights 0.6 and 0.4 add up to 1, so the top stays within amplitude of baseY: a base of
    // 76 and an amplitude of 5 keep it between 71 and 81. Dividing x by w ties the number of waves
    // to the picture and not to its width; waves counts half periods of the main sine.
    float y = baseY - amplitude * (0.6f * std::sin(x / w * waves * kPi + phase) + 0.4f * std::sin(x / w * waves * 2.3f * kPi + phase * 1.7f));
    pts.push_back({x, y});
  }
  pts.push_back({w + 2, 102});
  return Polygon(std::move(pts));
}

void SunOrMoon(Frame& f, Vec at, float r) {
  // The night moon is a crescent: a disc minus a smaller one shifted up and right. With r = 10 the
  // cut has radius 8.5 and sits 4.5 to the right and 3 up.
  if (f.pal.night) {
    Glow(f.c, at, r * 2.2f, Hex(0xFFF1B8, 0.35f));
    f.c.Fill(Subtract(Circle(at, r), Circle(at + Vec{r * 0.45f, -r * 0.3f}, r * 0.85f)), Hex(0xFFEFB0));
  } else {
    Glow(f.c, at, r * 2.4f, Hex(0xFFF3C4, 0.7f));
    // The gradient's centre lies up and left of the disc's centre, which puts the bright spot
    // there.
    f.c.Fill(Circle(at, r), Paint::Radial(at + Vec{-r * 0.3f, -r * 0.3f}, r * 1.4f, Hex(0xFFEBA0), Hex(0xFFC85C)));
  }
}

void SkyDots(Frame& f, int count, float maxY) {
  // The position and size are drawn by day too, though nothing is painted then. The opacity is
  // drawn at night only, so 40 dots use 120 numbers by day and 160 at night, and whatever is
  // scattered later in the scene differs between the two.
  for (int i = 0; i < count; ++i) {
    Vec p{f.rng.Range(2, f.w - 2), f.rng.Range(2, maxY)};
    float r = f.rng.Range(0.35f, 0.9f);
    if (f.pal.night) f.c.Fill(r > 0.75f ? Sparkle(p, r * 2.2f) : Circle(p, r * 0.6f), Hex(0xFFF4CC, f.rng.Range(0.5f, 1)));
  }
}

void Clouds(Frame& f, int count, float maxY) {
  // Returning here takes no numbers from the generator, while each daytime cloud takes three.
  if (f.pal.night) return;
  for (int i = 0; i < count; ++i) {
    Vec p{f.rng.Range(8, f.w - 8), f.rng.Range(10, maxY)};
    f.c.Fill(Cloud(p, f.rng.Range(16, 26)), WithAlpha(kWhite, 0.85f));
  }
}

void SeaScene(Frame& f) {
  Sky(f, f.pal.night ? Hex(0x2C2E5E) : Mix(f.pal.top, Hex(0xCFE8FF), 0.5f), f.pal.night ? Hex(0x5A4C8A) : Mix(f.pal.bottom, Hex(0xFFE9E0), 0.5f));
  SkyDots(f, 40, 50);
  // The disc reaches down to 48 + 11 = 59, past the horizon at 56. The sea is filled afterwards
  // and hides the lowest part, so the disc seems to touch the water; the sea has to stay after
  // this call.
  SunOrMoon(f, {f.w * 0.68f, 48}, 11);
  Clouds(f, 3, 30);
  const float horizon = 56;
  const Rgba sea0 = f.pal.night ? Hex(0x3F4F8F) : Hex(0x8EC8F5), sea1 = f.pal.night ? Hex(0x2A3370) : Hex(0x4F9BE0);
  f.c.Fill(RectFromTo(-1, horizon, f.w + 1, 101), VGrad(sea0, sea1, horizon, 100));
  // The light's reflection shares the disc's x of 0.68 of the width. Its bars widen towards the
  // viewer, from a half length of 2 at y = 60 to 11.6 at y = 75.6.
  for (int i = 0; i < 7; ++i) {
    float y = horizon + 4 + i * 2.6f;
    float half = 2 + i * 1.6f;
    f.c.Fill(Capsule({f.w * 0.68f - half, y}, {f.w * 0.68f + half, y}, 0.5f + i * 0.08f), Hex(0xFFF3C4, 0.55f));
  }
  for (int i = 0; i < 14; ++i) {
    Vec p{f.rng.Range(4, f.w - 4), f.rng.Range(horizon + 6, 94)};
    // Wavelets grow with their distance below the horizon to suggest depth: s is 1.56 at y = 62
    // and 3.48 at y = 94.
    float s = 1.2f + (p.y - horizon) * 0.06f;
    // With y pointing down, angles between pi and 2 pi lie above the centre, so this arc is the
    // crest of a ripple.
    f.c.Fill(Arc(p, s * 2, kPi * 1.15f, kPi * 1.85f, 0.7f), WithAlpha(kWhite, 0.5f));
  }
  // A little sailboat on the horizon.
  Vec b{f.w * 0.24f, horizon + 3};
  f.c.Fill(Polygon({{b.x - 7, b.y - 1}, {b.x + 7, b.y - 1}, {b.x + 5, b.y + 2.5f}, {b.x - 5, b.y + 2.5f}}), kCoral);
  f.c.Fill(Triangle({b.x + 0.5f, b.y - 14}, {b.x + 0.5f, b.y - 2}, {b.x + 7, b.y - 2}), kWhite);
  f.c.Fill(Triangle({b.x - 0.8f, b.y - 11}, {b.x - 0.8f, b.y - 2}, {b.x - 6, b.y - 2}), Hex(0xFFB3C7));
  // Sand in the front corner.
  f.c.Fill(Intersect(RectFromTo(-1, 80, f.w + 1, 101), Ellipse({f.w * 0.08f, 112}, f.w * 0.42f, 30)), f.pal.night ? Hex(0x8B7BA8) : Hex(0xFFE2B8));
}

void CityScene(Frame& f) {
  Sky(f, f.pal.night ? Hex(0x2C2E5E) : f.pal.top, f.pal.night ? Hex(0x6A4F8F) : f.pal.bottom);
  SkyDots(f, 50, 45);
  SunOrMoon(f, {f.w * 0.78f, 24}, 9);
  Clouds(f, 2, 28);
  // Layer 0 is the distant row, with higher roofs and no windows. Layer 1 has lower roofs and
  // covers part of it, so the order of the layers matters.
  for (int layer = 0; layer < 2; ++layer) {
    float x = -2;
    const Rgba base = layer == 0 ? (f.pal.night ? Hex(0x4A4683) : Hex(0xD6CCF2)) : (f.pal.night ? Hex(0x3A3570) : Hex(0xB3A7E6));
    // Buildings are set side by side until they pass the right edge. The width is at least 7, so x
    // advances on every turn and the loop ends.
    while (x < f.w + 2) {
      float bw = f.rng.Range(7, 13);
      float top = layer == 0 ? f.rng.Range(30, 52) : f.rng.Range(46, 70);
      Rgba col = Mix(base, layer == 0 ? kWhite : Hex(0x9CCBFF), f.rng.Range(0, 0.25f));
      f.c.Fill(RectFromTo(x, top, x + bw, 101, 0.8f), col);
      if (layer == 1) {
        // Rows stop at 92 because the ground strip filled at the end begins there.
        for (float wy = top + 3; wy < 92; wy += 4.5f) {
          // The bound keeps 1.5 units free for a window 1.4 wide. A building 7 wide gets columns
          // at 2 and 5.2, and the second one ends at 6.6.
          for (float wx = x + 2; wx < x + bw - 1.5f; wx += 3.2f) {
            bool lit = f.rng.Unit() < (f.pal.night ? 0.6f : 0.35f);
            f.c.Fill(RectFromTo(wx, wy, wx + 1.4f, wy + 2, 0.3f), lit ? Hex(0xFFF1B0) : WithAlpha(kWhite, 0.35f));
          }
        }
      }
      x += bw + (layer == 0 ? 0.5f : 1.0f);
    }
  }
  f.c.Fill(RectFromTo(-1, 92, f.w + 1, 101), f.pal.night ? Hex(0x2E2A55) : Hex(0x9D92C8));
}

void MountainScene(Frame& f) {
  Sky(f, f.pal.night ? Hex(0x2C2E5E) : Mix(f.pal.top, Hex(0xD9ECFF), 0.4f), f.pal.night ? Hex(0x5A4C8A) : f.pal.bottom);
  SkyDots(f, 40, 40);
  SunOrMoon(f, {f.w * 0.25f, 26}, 9);
  Clouds(f, 3, 30);
  const Rgba far = f.pal.night ? Hex(0x5B5796) : Hex(0xBBC4F0), mid = f.pal.night ? Hex(0x46427F) : Hex(0x9AA8E6);
  float peaks[] = {0.18f, 0.5f, 0.82f};
  for (int i = 0; i < 3; ++i) {
    // The middle peak is the tallest and widest. It is painted after the left one and before the
    // right one, so it overlaps the first and is overlapped by the last.
    float px = f.w * peaks[i], top = i == 1 ? 22.0f : 36.0f, half = i == 1 ? 38.0f : 30.0f;
    ShapeRef m = Grow(Triangle({px - half, 80}, {px, top}, {px + half, 80}), 1.5f);
    f.c.Fill(m, VGrad(Lighten(i == 1 ? mid : far, 0.1f), i == 1 ? mid : far, top, 80));
    float capY = top + (i == 1 ? 13.0f : 9.0f);
    // The cap is a broad shape with a jagged lower edge, cut to the mountain's own outline. Using
    // the same m keeps the snow exactly on the rounded slopes.
    f.c.Fill(Intersect(m, Polygon({{px - 20, top - 4}, {px + 20, top - 4}, {px + 8, capY}, {px + 3, capY - 3},
                                   {px - 2, capY + 1}, {px - 7, capY - 2}, {px - 12, capY + 1}})),
             f.pal.night ? Hex(0xD8D6F0) : kWhite);
  }
  // These hills top out between 71 and 81 and hide the flat feet of the mountains, which end at
  // 81.5 after growing.
  f.c.Fill(Hills(f.w, 76, 5, 0.5f, 2), f.pal.night ? Hex(0x3E5C6E) : Hex(0xA9DE9F));
  f.c.Fill(Hills(f.w, 88, 4, 2.1f, 3), f.pal.night ? Hex(0x324B5C) : Hex(0x86CE86));
  for (int i = 0; i < 6; ++i) {
    float x = f.rng.Range(4, f.w - 4), y = f.rng.Range(80, 92);
    f.c.Fill(Grow(Triangle({x - 3, y}, {x, y - 8}, {x + 3, y}), 0.6f), f.pal.night ? Hex(0x2A4050) : Hex(0x5FB36E));
  }
}

void MeadowScene(Frame& f) {
  Sky(f, f.pal.night ? Hex(0x2C2E5E) : Mix(f.pal.top, Hex(0xDDF0FF), 0.4f), f.pal.night ? Hex(0x5A4C8A) : Mix(f.pal.bottom, Hex(0xFFF6DA), 0.4f));
  SkyDots(f, 40, 40);
  SunOrMoon(f, {f.w * 0.8f, 22}, 8);
  Clouds(f, 3, 30);
  f.c.Fill(Hills(f.w, 60, 5, 1.0f, 1.5f), f.pal.night ? Hex(0x3E5C6E) : Hex(0xC2EBB0));
  f.c.Fill(Hills(f.w, 72, 4, 2.6f, 2.5f), f.pal.night ? Hex(0x345366) : Hex(0xA2DE94));
  const Rgba petals[] = {Hex(0xFFA9C2), Hex(0xFFFFFF), Hex(0xFFD66B), Hex(0xC3B2FF), Hex(0xFF9E8F)};
  for (int i = 0; i < 46; ++i) {
    Vec p{f.rng.Range(2, f.w - 2), f.rng.Range(66, 99)};
    // Flowers lower in the picture are larger: r is 1.04 at y = 66 and 3.02 at y = 99.
    float r = 0.8f + (p.y - 62) * 0.06f;
    const Rgba& col = petals[f.rng.Below(5)];
    // The stem goes first so that the petals and the yellow heart cover its upper end.
    f.c.Fill(Polyline({p, {p.x, p.y + r * 2.5f}}, r * 0.25f), Hex(0x6FBF6A));
    for (int k = 0; k < 5; ++k) f.c.Fill(Circle(Polar(p, r * 0.7f, k * 2 * kPi / 5), r * 0.55f), col);
    f.c.Fill(Circle(p, r * 0.4f), Hex(0xFFC84D));
  }
}

void FireworkScene(Frame& f) {
  // This scene is dark whatever the palette says; neither its colours nor its night flag is read
  // here.
  Sky(f, Hex(0x24264F), Hex(0x5A3F7E));
  for (int i = 0; i < 60; ++i) f.c.Fill(Circle({f.rng.Range(0, f.w), f.rng.Range(0, 70)}, f.rng.Range(0.2f, 0.5f)), Hex(0xFFF4CC, 0.7f));
  const Rgba colours[] = {Hex(0xFF8FB1), Hex(0xFFD66B), Hex(0x9CCBFF), Hex(0x9FE3C5), Hex(0xC3B2FF), Hex(0xFFB86B)};
  const int bursts = 5;
  for (int i = 0; i < bursts; ++i) {
    // The bursts are spread from 12% to 88% of the width, then shifted by up to 5 units. The
    // division needs at least two bursts.
    Vec at{f.w * (0.12f + 0.76f * i / (bursts - 1)) + f.rng.Range(-5, 5), f.rng.Range(18, 46)};
    float r = f.rng.Range(10, 17);
    const Rgba& a = colours[f.rng.Below(6)];
    const Rgba& b = colours[f.rng.Below(6)];
    Glow(f.c, at, r * 1.2f, WithAlpha(a, 0.25f));
    for (int k = 0; k < 16; ++k) {
      // The 16 rays stand 22.5 degrees apart. Adding i turns each burst by a further radian, so
      // neighbours don't look alike.
      float ang = k * kPi / 8 + i;
      const Rgba& col = k % 2 ? a : b;
      f.c.Fill(Capsule(Polar(at, r * 0.25f, ang), Polar(at, r * 0.85f, ang), 0.45f), col);
      f.c.Fill(Circle(Polar(at, r, ang), 0.8f), col);
    }
    // The trail ends 3 units below the burst's rim. It is painted before the skyline, so buildings
    // cover its foot.
    f.c.Fill(Polyline({{at.x + 2, 100}, {at.x, at.y + r + 3}}, 0.4f), WithAlpha(a, 0.4f));
  }
  float x = -2;
  while (x < f.w + 2) {
    float bw = f.rng.Range(6, 11), top = f.rng.Range(74, 88);
    f.c.Fill(RectFromTo(x, top, x + bw, 101, 0.6f), Hex(0x1E1C40));
    for (float wy = top + 3; wy < 97; wy += 4)
      for (float wx = x + 2; wx < x + bw - 1.5f; wx += 3)
        if (f.rng.Unit() < 0.4f) f.c.Fill(RectFromTo(wx, wy, wx + 1.2f, wy + 1.6f, 0.3f), Hex(0xFFE9A8, 0.8f));
    x += bw + 0.6f;
  }
}

void VillageScene(Frame& f) {
  Sky(f, f.pal.night ? Hex(0x2C2E5E) : Mix(f.pal.top, Hex(0xDDF0FF), 0.4f), f.pal.night ? Hex(0x5A4C8A) : f.pal.bottom);
  SkyDots(f, 40, 40);
  SunOrMoon(f, {f.w * 0.18f, 22}, 8);
  Clouds(f, 3, 30);
  f.c.Fill(Hills(f.w, 64, 4, 0.3f, 1.5f), f.pal.night ? Hex(0x3E5C6E) : Hex(0xC2EBB0));
  const Rgba walls[] = {Hex(0xFFF3DC), Hex(0xFFE3EC), Hex(0xE8F1FF), Hex(0xFFF1D0)};
  const Rgba roofs[] = {Hex(0xFF9C8F), Hex(0x9AA8E6), Hex(0xF7B267), Hex(0xB9A7F5)};
  // One house per 30 units of width, but at least three: a width of 100 gives 3 and a width of 178
  // gives 5.
  int n = std::max(3, static_cast<int>(f.w / 30));
  for (int i = 0; i < n; ++i) {
    float cx = f.w * (i + 0.5f) / n + f.rng.Range(-3, 3);
    float s = f.rng.Range(0.85f, 1.1f), base = 80;
    float hw = 9 * s, hh = 10 * s;
    f.c.Fill(RectFromTo(cx - hw, base - hh, cx + hw, base, 0.8f), walls[i % 4]);
    f.c.Fill(Grow(Triangle({cx - hw - 3, base - hh}, {cx, base - hh - 10 * s}, {cx + hw + 3, base - hh}), 0.8f), roofs[i % 4]);
    f.c.Fill(RectFromTo(cx - 2, base - 7 * s, cx + 2, base, 0.8f), kBrown);
    Rgba glass = f.pal.night ? Hex(0xFFE9A8) : Hex(0xA9D4FF);
    f.c.Fill(RectFromTo(cx - hw + 2, base - hh + 2.5f, cx - hw + 5.5f, base - hh + 6, 0.5f), glass);
    f.c.Fill(RectFromTo(cx + hw - 5.5f, base - hh + 2.5f, cx + hw - 2, base - hh + 6, 0.5f), glass);
    // Trees stand on the borders between house slots, so n houses get n - 1 trees and none stands
    // at the picture's edge.
    if (i + 1 < n) {
      float tx = f.w * (i + 1.0f) / n;
      f.c.Fill(Capsule({tx, base}, {tx, base - 6}, 0.8f), kBrown);
      f.c.Fill(Circle({tx, base - 9}, 5), f.pal.night ? Hex(0x2F5A4C) : kGreen);
    }
  }
  f.c.Fill(Hills(f.w, 88, 3, 1.7f, 2), f.pal.night ? Hex(0x345366) : Hex(0x9ED98F));
  // The path is the top of an ellipse centred below the picture; it shows from y = 84 down and
  // must follow the front hill it lies on.
  f.c.Fill(Ellipse({f.w * 0.5f, 104}, 10, 20), f.pal.night ? Hex(0x6F6592) : Hex(0xF3DEC0));
}

void StarScene(Frame& f) {
  Sky(f, Hex(0x1F2350), Hex(0x5B4585));
  f.c.Fill(Ellipse({f.w * 0.5f, 40}, f.w * 0.7f, 12, -0.25f), Hex(0xB9A7F5, 0.18f), {8, 1});
  for (int i = 0; i < 140; ++i) {
    Vec p{f.rng.Range(0, f.w), f.rng.Range(0, 82)};
    float r = f.rng.Range(0.15f, 0.55f);
    f.c.Fill(Circle(p, r), Hex(0xFFF4D6, f.rng.Range(0.4f, 1)));
  }
  const Rgba tints[] = {Hex(0xFFE07A), Hex(0xFFB3C7), Hex(0xA9D4FF)};
  for (int i = 0; i < 9; ++i) {
    Vec p{f.rng.Range(6, f.w - 6), f.rng.Range(6, 60)};
    f.c.Fill(Sparkle(p, f.rng.Range(1.6f, 3)), tints[i % 3]);
  }
  // The shooting star's streak ends at the point where the next fill puts its bright head; move
  // both together.
  f.c.Fill(Polyline({{f.w * 0.62f, 14}, {f.w * 0.78f, 6}}, 0.8f), WithAlpha(kWhite, 0.6f), {0.6f, 1});
  f.c.Fill(Circle({f.w * 0.78f, 6}, 1.1f), kWhite);
  Vec moon{f.w * 0.2f, 22};
  Glow(f.c, moon, 16, Hex(0xFFF1B8, 0.3f));
  // The crescent is built here because SunOrMoon would paint a sun for a daytime palette, while
  // this sky is dark for any palette.
  f.c.Fill(Subtract(Circle(moon, 7), Circle(moon + Vec{3.2f, -2.2f}, 6)), Hex(0xFFEFB0));
  f.c.Fill(Hills(f.w, 88, 5, 0.8f, 1.6f), Hex(0x2B2A52));
}

}  // namespace

// This is narrower than what DrawScene can paint: "flower" and "house" are scenes there but give
// false here.
bool IsSceneMotif(const std::string& motif) {
  return motif == "sea" || motif == "city" || motif == "mountain" || motif == "stars" || motif == "firework";
}

// The Frame only refers to the canvas and the palette, and lives no longer than this call. The
// names are compared exactly, including case.
bool DrawScene(Canvas& canvas, const std::string& scene, float width, const PicturePalette& palette, uint64_t seed) {
  Frame f{canvas, width, palette, Rng(seed)};
  if (scene == "sea") SeaScene(f);
  else if (scene == "city") CityScene(f);
  else if (scene == "mountain") MountainScene(f);
  else if (scene == "flower") MeadowScene(f);
  else if (scene == "firework") FireworkScene(f);
  else if (scene == "house") VillageScene(f);
  else if (scene == "stars") StarScene(f);
  else {
    // An unknown name still fills the frame with the palette's two colours, so the caller has a
    // usable background along with the false.
    Sky(f, palette.top, palette.bottom);
    return false;
  }
  return true;
}

}  // namespace content_gen
