// One function per style, all in local units 100 wide (and 177.8 high).
#include "tools/content_gen/wallpaper_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/rng.h"

namespace content_gen {
namespace {

using namespace style;
constexpr float kW = 100.0f;
// Works out to about 177.8, the canvas height in units of a hundredth of its width, so one scale
// of 10.8 pixels per unit serves both axes and circles stay round.
constexpr float kH = 100.0f * kWallpaperHeight / kWallpaperWidth;

// What each style function receives. The canvas is borrowed, and the generator is shared state:
// every draw advances it, so adding, removing or reordering a draw changes everything painted
// after it in that wallpaper.
struct Wall {
  Canvas& c;
  Rgba c0, c1, c2;  // c2 = the third colour, or a soft accent made from the first two
  Rng rng;
};

// Calls `put` once per cell of a jittered grid, so scattered things never clump.
template <class F>
void Scatter(Wall& w, float cell, F put) {
  // Starts half a cell outside the canvas and runs past the far side, so the edges are covered as
  // densely as the middle. With cell 14 the first point lands anywhere from -7 to 7 on each axis.
  for (float y = -cell * 0.5f; y < kH + cell; y += cell) {
    // The braces matter: they fix the order of the two draws, x before y, which keeps the layout
    // repeatable.
    for (float x = -cell * 0.5f; x < kW + cell; x += cell) put(Vec{x + w.rng.Range(0, cell), y + w.rng.Range(0, cell)});
  }
}

void Gradient(Wall& w) {
  // Both discs run over a side edge, this one to x = -22 and the next to x = 134, so neither shows
  // as a full circle.
  w.c.Fill(Circle({18, 30}, 40), WithAlpha(kWhite, 0.22f), {30, 1});
  w.c.Fill(Circle({88, 150}, 46), WithAlpha(w.c2, 0.22f), {32, 1});
}

void Dots(Wall& w) {
  const float step = 9;
  for (int row = 0; row * step < kH + step; ++row) {
    // Odd rows start half a step in, at 4.5, which puts each dot midway between two dots of the
    // row above.
    for (float x = (row % 2) * step * 0.5f; x < kW + step; x += step) {
      w.c.Fill(Circle({x, row * step}, 1.15f), WithAlpha(w.c2, 0.32f));
    }
  }
}

void Waves(Wall& w) {
  for (int i = 0; i < 9; ++i) {
    float y0 = 20 + i * 19.0f;
    std::vector<Vec> pts;
    // Samples x from -2 to 102, so the line's ends fall outside the canvas. The phase term i * 0.9
    // keeps neighbouring waves from running parallel.
    for (int k = 0; k <= 60; ++k) {
      float x = -2 + 104.0f * k / 60;
      pts.push_back({x, y0 + 3.2f * std::sin(x / 100 * 2 * kPi * 1.5f + i * 0.9f)});
    }
    w.c.Fill(Polyline(pts, 1.6f), WithAlpha(i % 2 ? kWhite : w.c2, i % 2 ? 0.45f : 0.3f));
  }
  // A closed shape: it starts below the bottom left corner, follows a wavy top around kH - 24 and
  // ends below the bottom right corner, leaving only the wavy edge in view.
  std::vector<Vec> band{{-2, kH + 2}};
  for (int k = 0; k <= 60; ++k) {
    float x = -2 + 104.0f * k / 60;
    band.push_back({x, kH - 24 + 4 * std::sin(x / 100 * 2 * kPi + 0.6f)});
  }
  band.push_back({102, kH + 2});
  w.c.Fill(Polygon(band), WithAlpha(w.c2, 0.25f));
}

void Stars(Wall& w) {
  Scatter(w, 14, [&](Vec p) {
    float r = w.rng.Range(1.0f, 2.2f);
    bool white = w.rng.Unit() < 0.5f;
    w.c.Fill(Grow(Star(p, r, r * 0.45f, 5, -kPi / 2 + w.rng.Range(-0.3f, 0.3f)), r * 0.15f),
             WithAlpha(white ? kWhite : w.c2, white ? 0.55f : 0.35f));
  });
  // A second pass on a wider grid, painted after the stars so sparkles lie over them.
  Scatter(w, 22, [&](Vec p) { w.c.Fill(kit::Sparkle(p, w.rng.Range(0.8f, 1.4f)), WithAlpha(kWhite, 0.6f)); });
}

void Hearts(Wall& w) {
  Scatter(w, 15, [&](Vec p) {
    float s = w.rng.Range(3.0f, 5.5f);
    bool white = w.rng.Unit() < 0.45f;
    w.c.Fill(Turned(Heart(p, s), w.rng.Range(-0.35f, 0.35f), p), WithAlpha(white ? kWhite : w.c2, white ? 0.5f : 0.3f));
  });
}

void Stripes(Wall& w) {
  // Each stripe moves kH to the right on its way down, so the first must start at -kH for the
  // lower left corner to be covered.
  for (float x = -kH; x < kW + kH; x += 12) {
    w.c.Fill(Polyline({{x, -4}, {x + kH, kH + 4}}, 4.5f), WithAlpha(kWhite, 0.2f));
  }
  // The offset of 6, half the spacing, centres a thin line in each gap between the wide stripes.
  for (float x = -kH + 6; x < kW + kH; x += 12) w.c.Fill(Polyline({{x, -4}, {x + kH, kH + 4}}, 0.8f), WithAlpha(w.c2, 0.18f));
}

void Bokeh(Wall& w) {
  for (int i = 0; i < 26; ++i) {
    // Positions are drawn freely instead of through Scatter, so discs may overlap; the margin of 5
    // lets some be cut by the edges.
    Vec p{w.rng.Range(-5, kW + 5), w.rng.Range(-5, kH + 5)};
    float r = w.rng.Range(4, 15);
    bool white = w.rng.Unit() < 0.55f;
    w.c.Fill(Circle(p, r), WithAlpha(white ? kWhite : w.c2, w.rng.Range(0.14f, 0.3f)), {r * 0.25f, 1});
  }
}

void Clouds(Wall& w) {
  bool left = true;
  for (float y = 10; y < kH + 10; y += 24, left = !left) {
    // The large cloud and its smaller partner take opposite sides, and the sides swap with each
    // row. On a left row the centres lie at 5 to 40 and 70 to 100.
    float x = left ? w.rng.Range(5, 40) : w.rng.Range(60, 95);
    w.c.Fill(kit::Cloud({x, y}, w.rng.Range(30, 42)), WithAlpha(kWhite, 0.5f), {1.2f, 1});
    float x2 = left ? w.rng.Range(70, 100) : w.rng.Range(0, 30);
    w.c.Fill(kit::Cloud({x2, y + 11}, w.rng.Range(18, 26)), WithAlpha(kWhite, 0.36f), {1, 1});
  }
}

void Petals(Wall& w) {
  Scatter(w, 16, [&](Vec p) {
    float s = w.rng.Range(2.2f, 3.6f), a = w.rng.Range(0, 2 * kPi);
    // Bites a notch into one end of the long axis. For s = 3 the cutting circle sits 3.15 from the
    // centre with radius 0.9, so it reaches in to 2.25. Its offset turns by the same angle as the
    // ellipse, which keeps the notch at the tip.
    ShapeRef petal = Subtract(Ellipse(p, s, s * 0.62f, a), Circle(p + Rotate({s * 1.05f, 0}, a), s * 0.3f));
    bool white = w.rng.Unit() < 0.3f;
    w.c.Fill(petal, WithAlpha(white ? kWhite : w.c2, white ? 0.55f : 0.42f));
  });
}

void Grid(Wall& w) {
  const float step = 8;
  for (float x = step * 0.5f; x < kW; x += step) w.c.Fill(Polyline({{x, -1}, {x, kH + 1}}, 0.28f), WithAlpha(kWhite, 0.7f));
  for (float y = step * 0.5f; y < kH; y += step) w.c.Fill(Polyline({{-1, y}, {kW + 1, y}}, 0.28f), WithAlpha(kWhite, 0.7f));
  // Shares the lines' starting offset and steps by four cells, so each dot sits exactly on a
  // crossing: x = 4, 36 and 68.
  for (float y = step * 0.5f; y < kH; y += step * 4)
    for (float x = step * 0.5f; x < kW; x += step * 4) w.c.Fill(Circle({x, y}, 0.6f), WithAlpha(w.c2, 0.45f));
}

void Sunset(Wall& w) {
  Vec sun{50, kH * 0.62f};
  w.c.Fill(Circle(sun, 30), WithAlpha(kWhite, 0.22f), {18, 1});
  w.c.Fill(Circle(sun, 17), WithAlpha(Lighten(w.c1, 0.5f), 0.55f));
  for (int i = 0; i < 3; ++i) {
    std::vector<Vec> pts{{-2, kH + 2}};
    // The first ridge swings around y = 117 while the sun reaches down to about 127, so the hills,
    // painted later, overlap its lower part. Nearer ridges sit 12 lower, with less white and more
    // opacity.
    float base = kH * 0.66f + i * 12;
    for (int k = 0; k <= 40; ++k) {
      float x = -2 + 104.0f * k / 40;
      pts.push_back({x, base - 5 * std::sin(x / 100 * kPi * (1.3f + i * 0.4f) + i * 1.7f)});
    }
    pts.push_back({102, kH + 2});
    w.c.Fill(Polygon(pts), WithAlpha(Mix(w.c2, kWhite, 0.15f * (2 - i)), 0.35f + i * 0.12f));
  }
}

void Night(Wall& w) {
  Scatter(w, 9, [&](Vec p) { w.c.Fill(Circle(p, w.rng.Range(0.18f, 0.42f)), WithAlpha(kWhite, w.rng.Range(0.35f, 0.8f))); });
  Scatter(w, 30, [&](Vec p) { w.c.Fill(kit::Sparkle(p, w.rng.Range(1, 1.6f)), WithAlpha(Hex(0xFFF1C4), 0.7f)); });
  Vec moon{76, 22};
  w.c.Fill(Circle(moon, 14), WithAlpha(Hex(0xFFF1C4), 0.18f), {10, 1});
  // A crescent: the cutting circle is shifted by about 4.3, so it passes beyond the moon's rim on
  // one side and leaves roughly 5.3 at the thickest point on the other.
  w.c.Fill(Subtract(Circle(moon, 8), Circle(moon + Vec{3.5f, -2.5f}, 7)), WithAlpha(Hex(0xFFF1C4), 0.85f));
}

void Confetti(Wall& w) {
  const Rgba colours[] = {Hex(0xFFA9C2), Hex(0xFFD66B), Hex(0x9FE3C5), Hex(0x9CCBFF), Hex(0xC3B2FF)};
  Scatter(w, 11, [&](Vec p) {
    // The bound must match the number of entries in the colours array.
    const Rgba& col = colours[w.rng.Below(5)];
    float a = w.rng.Range(0, kPi);
    int kind = w.rng.Below(3);
    ShapeRef s = kind == 0 ? RoundRect(p, 1.8f, 0.8f, 0.4f, a) : kind == 1 ? Circle(p, 0.9f)
                                                                            : QuadCurve(p, p + Rotate({2, 2}, a), p + Rotate({4, 0}, a), 0.7f);
    w.c.Fill(s, WithAlpha(col, 0.5f));
  });
}

}  // namespace

Canvas PaintWallpaper(const WallpaperEntry& entry) {
  Canvas canvas(kWallpaperWidth, kWallpaperHeight);
  // The entry must hold at least two colours; only the third is optional.
  const Rgba c0 = entry.colors[0], c1 = entry.colors[1];
  const bool three = entry.colors.size() > 2;
  const Rgba c2 = three ? entry.colors[2] : Darken(Saturate(Mix(c0, c1, 0.5f), 1.4f), 0.12f);
  canvas.Clear(c0);
  // The background is measured in pixels because the scaling to local units starts only further
  // down.
  const float h = static_cast<float>(kWallpaperHeight);
  // With three colours the last one is the pattern accent, except for sunsets,
  // whose sky uses all three.
  if (entry.style == "sunset" && three) canvas.FillBackground(Paint::Linear3({0, 0}, c0, c1, {0, h}, c2));
  else canvas.FillBackground(Paint::Linear({0, 0}, c0, {0, h}, c1));
  // The seed depends on style and id alone, so an entry gives the same picture on each run, while
  // two ids of one style differ.
  Wall w{canvas, c0, c1, c2, Rng(HashText(entry.style, 0x5EED0000ull + static_cast<uint64_t>(entry.id)))};
  // Must stay alive while the pattern is painted, since the style functions work in units of 100
  // across. A style name not matched below falls back to Gradient.
  TransformScope scope(canvas, Transform{{0, 0}, kWallpaperWidth / kW, 0});
  const std::string& s = entry.style;
  if (s == "dots") Dots(w);
  else if (s == "waves") Waves(w);
  else if (s == "stars") Stars(w);
  else if (s == "hearts") Hearts(w);
  else if (s == "stripes") Stripes(w);
  else if (s == "bokeh") Bokeh(w);
  else if (s == "clouds") Clouds(w);
  else if (s == "petals") Petals(w);
  else if (s == "grid") Grid(w);
  else if (s == "sunset") Sunset(w);
  else if (s == "night") Night(w);
  else if (s == "confetti") Confetti(w);
  else Gradient(w);
  return canvas;
}

}  // namespace content_gen
