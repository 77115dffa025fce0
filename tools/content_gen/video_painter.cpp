// chat_teaser: a little chat that plays itself, drawn frame by frame.
#include "tools/content_gen/video_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/canvas.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/synth.h"

namespace content_gen {
namespace {

constexpr int kWidth = 360, kHeight = 640, kFps = 24;
constexpr float kSeconds = 4.0f;
constexpr float kPop = 0.3f;  // seconds a bubble takes to pop in

const Rgba kLilacTop = Hex(0xF8F5FC);
const Rgba kLilacBottom = Hex(0xE9E1F5);
const Rgba kBar = Hex(0xE4DEEE);       // placeholder text lines in white bubbles
const Rgba kShadow = Hex(0x5B4A80, 0.16f);

float Clamp01f(float v) { return std::clamp(v, 0.0f, 1.0f); }
float OutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}
float OutSine(float t) { return std::sin(t * kPi / 2); }

// How far an element that appears at `at` has popped in by time `t` (0 before, 1 after).
float Appear(float t, float at) { return Clamp01f((t - at) / kPop); }

// Draws `draw` around `anchor` scaled and faded by how far it has popped in.
template <class Draw>
void Popped(Canvas& c, float t, float at, Vec anchor, Draw draw) {
  float p = Appear(t, at);
  if (p <= 0) return;
  float scale = 0.6f + 0.4f * OutBack(p);
  TransformScope scope(c, {{anchor.x, anchor.y + 14 * (1 - OutSine(p))}, scale});
  draw(std::min(1.0f, p * 1.6f));
}

// Motifs paint opaque: this one goes on a small layer that fades in as a whole. The layer
// sits on whole pixels; the motif inside it keeps its sub-pixel place.
void FadedMotif(Canvas& c, Vec center, float scale, const char* motif, float opacity, int layerSize) {
  const Transform& toPixels = c.CurrentTransform();
  Vec at = toPixels.Apply(center);
  int x = int(std::floor(at.x)) - layerSize / 2, y = int(std::floor(at.y)) - layerSize / 2;
  Canvas layer(layerSize, layerSize);
  layer.Clear(Rgba{0, 0, 0, 0});
  {
    TransformScope scope(layer, {{at.x - float(x), at.y - float(y)}, toPixels.scale * scale});
    DrawMotif(layer, motif);
  }
  c.DrawLayer(layer, x, y, opacity);
}

void Avatar(Canvas& c, Vec center, const Rgba& top, const Rgba& bottom, const char* motif, float opacity) {
  auto box = RoundRect(center, 22, 22, 9);
  c.Fill(Moved(box, {0, 2}), kShadow, {4, opacity});
  c.Fill(box, Paint::Linear(center - Vec{0, 22}, top, center + Vec{0, 22}, bottom), {0, opacity});
  FadedMotif(c, center + Vec{0, 2}, 0.36f, motif, opacity, 64);
}

// A white bubble from the friend (anchor: its top-left corner) with grey text lines.
void NpcBubble(Canvas& c, float w, float h, int lines, float opacity) {
  auto body = RoundRect({w / 2, h / 2}, w / 2, h / 2, 18);
  c.Fill(Moved(body, {0, 3}), kShadow, {6, opacity});
  c.Fill(body, style::kWhite, {0, opacity});
  for (int i = 0; i < lines; ++i) {
    float lw = i == lines - 1 && lines > 1 ? w * 0.5f : w - 36;
    c.Fill(RoundRect({18 + lw / 2, 22.0f + i * 20}, lw / 2, 5, 5), kBar, {0, opacity});
  }
}

// A rose bubble of the player (anchor: its top-right corner).
void PlayerBubble(Canvas& c, float w, float h, float opacity, bool heart) {
  auto body = RoundRect({-w / 2, h / 2}, w / 2, h / 2, 18);
  c.Fill(Moved(body, {0, 3}), kShadow, {6, opacity});
  c.Fill(body, Paint::Linear({-w, 0}, Hex(0xFF9DBB), {0, h}, style::kPlayerBubble), {0, opacity});
  if (heart) {
    c.Fill(Heart({-w / 2, h / 2 + 1}, 26), style::kWhite, {0, opacity});
  } else {
    c.Fill(RoundRect({-w / 2, h / 2}, w / 2 - 18, 5, 5), Hex(0xFFFFFF, 0.85f), {0, opacity});
  }
}

void TypingDots(Canvas& c, float t, float opacity) {
  auto body = RoundRect({34, 18}, 34, 18, 18);
  c.Fill(Moved(body, {0, 3}), kShadow, {6, opacity});
  c.Fill(body, style::kWhite, {0, opacity});
  for (int i = 0; i < 3; ++i) {
    float bounce = std::max(0.0f, std::sin((t * 2.6f - i * 0.18f) * 2 * kPi));
    c.Fill(Circle({18.0f + i * 16, 18 - 4 * bounce}, 4.5f), Mix(style::kSecondaryText, style::kWhite, 0.2f),
           {0, opacity});
  }
}

void PictureBubble(Canvas& c, float opacity) {
  auto frame = RoundRect({80, 60}, 80, 60, 16);
  c.Fill(Moved(frame, {0, 3}), kShadow, {6, opacity});
  c.Fill(frame, Paint::Linear({0, 0}, Hex(0xFFE7C7), {0, 120}, Hex(0xFFC2D4)), {0, opacity});
  c.Fill(Circle({128, 30}, 14), Hex(0xFFF6E0, 0.9f), {0, opacity});
  FadedMotif(c, {80, 64}, 0.9f, "cake", opacity, 150);
}

// The lilac gradient with its soft glows, drawn once: every frame starts from a copy.
const Canvas& Backdrop() {
  static const Canvas backdrop = [] {
    Canvas g(kWidth, kHeight);
    g.FillBackground(Paint::Linear({0, 0}, kLilacTop, {0, float(kHeight)}, kLilacBottom));
    struct Glow {
      Vec at;
      float r;
      Rgba color;
    } glows[] = {{{60, 500}, 135, Hex(0xFFC9DA, 0.35f)},
                 {{300, 365}, 165, Hex(0xD9CCFF, 0.35f)},
                 {{250, 615}, 105, Hex(0xFFE1C2, 0.3f)}};
    // Radial fades, so a glow has no edge anywhere.
    for (const Glow& w : glows) g.Fill(Circle(w.at, w.r), Paint::Radial(w.at, w.r, w.color, WithAlpha(w.color, 0)));
    return g;
  }();
  return backdrop;
}

void Bars(Canvas& c) {
  // The friend's title bar: avatar and a name placeholder.
  c.Fill(RectFromTo(0, 0, float(kWidth), 60), style::kWhite);
  c.Fill(RectFromTo(0, 60, float(kWidth), 61), style::kHairline);
  c.Fill(RoundRect({180, 30}, 36, 7, 7), kBar);
  // The input bar: a field and the rose send button.
  c.Fill(RectFromTo(0, 586, float(kWidth), 587), style::kHairline);
  c.Fill(RectFromTo(0, 587, float(kWidth), float(kHeight)), style::kWhite);
  c.Fill(RoundRect({158, 613}, 134, 17, 17), style::kBackground);
  c.Fill(Circle({322, 613}, 19), style::kPrimary);
  c.Fill(Polygon({{314, 604}, {332, 613}, {314, 622}, {317, 613}}), style::kWhite);
}

void FloatingHearts(Canvas& c, float t) {
  const float start = 3.2f;
  if (t < start) return;
  struct H {
    float x, delay, size;
  } hearts[] = {{290, 0, 34}, {250, 0.15f, 24}, {320, 0.3f, 20}, {270, 0.45f, 28}};
  for (const H& h : hearts) {
    float p = Clamp01f((t - start - h.delay) / 0.8f);
    if (p <= 0) continue;
    float y = 560 - 170 * OutSine(p);
    float fade = p < 0.7f ? 1 : 1 - (p - 0.7f) / 0.3f;
    float sway = 8 * std::sin(p * 2 * kPi + h.x);
    c.Fill(Heart({h.x + sway, y}, h.size * (0.7f + 0.3f * p)), style::kCharm, {0, 0.9f * fade});
  }
}

std::vector<uint8_t> DrawTeaserFrame(int index) {
  const float t = float(index) / kFps;
  Canvas c = Backdrop();
  Bars(c);

  // Row 1: the friend types, then says something.
  if (t >= 0.25f && t < 0.9f) Popped(c, t, 0.25f, {70, 88}, [&](float o) { TypingDots(c, t, o); });
  Popped(c, t, 0.9f, {38, 110}, [&](float o) { Avatar(c, {0, 0}, Hex(0xFFC3D5), Hex(0xFF8FB1), "cat", o); });
  Popped(c, t, 0.9f, {70, 88}, [&](float o) { NpcBubble(c, 200, 64, 2, o); });
  // Row 2: the player answers.
  Popped(c, t, 1.6f, {322, 190}, [&](float o) { Avatar(c, {0, 0}, Hex(0xD9CCFF), Hex(0xB8A6F5), "rabbit", o); });
  Popped(c, t, 1.6f, {290, 168}, [&](float o) { PlayerBubble(c, 150, 46, o, false); });
  // Row 3: typing again, then a picture.
  if (t >= 2.0f && t < 2.5f) Popped(c, t, 2.0f, {70, 240}, [&](float o) { TypingDots(c, t, o); });
  Popped(c, t, 2.5f, {38, 262}, [&](float o) { Avatar(c, {0, 0}, Hex(0xFFC3D5), Hex(0xFF8FB1), "cat", o); });
  Popped(c, t, 2.5f, {70, 240}, [&](float o) { PictureBubble(c, o); });
  // Row 4: a heart back.
  Popped(c, t, 3.0f, {322, 402}, [&](float o) { Avatar(c, {0, 0}, Hex(0xD9CCFF), Hex(0xB8A6F5), "rabbit", o); });
  Popped(c, t, 3.0f, {290, 380}, [&](float o) { PlayerBubble(c, 90, 46, o, true); });

  FloatingHearts(c, t);
  return c.ToRgba8();
}

std::vector<float> TeaserScore() {
  SoundBuffer b(kSeconds, 2, false);
  // A soft major pad under everything.
  for (float note : {60.0f, 64.0f, 67.0f, 72.0f}) {
    Tone pad;
    pad.start = 0;
    pad.length = kSeconds - 0.6f;
    pad.freq = MidiToHz(note);
    pad.amp = 0.06f;
    pad.wave = Wave::Soft;
    pad.attack = 0.6f;
    pad.release = 0.6f;
    pad.vibratoHz = 4.5f;
    pad.vibratoDepth = 0.05f;
    pad.pan = (note - 66) / 12;
    b.Add(pad);
  }
  // A blip for every bubble: falling for the friend, rising for the player.
  struct Blip {
    float at, from, to, pan;
  } blips[] = {{0.9f, 1175, 880, -0.3f}, {1.6f, 880, 1320, 0.3f}, {2.5f, 1175, 880, -0.3f}, {3.0f, 880, 1320, 0.3f}};
  for (const Blip& bl : blips) {
    Tone t;
    t.start = bl.at;
    t.length = 0.09f;
    t.freq = bl.from;
    t.freqEnd = bl.to;
    t.amp = 0.35f;
    t.wave = Wave::Bell;
    t.fmIndex = 1.2f;
    t.decay = 0.08f;
    t.release = 0.12f;
    t.pan = bl.pan;
    b.Add(t);
  }
  // Sparkles as the hearts rise.
  for (int i = 0; i < 4; ++i) {
    Tone s;
    s.start = 3.2f + 0.15f * float(i);
    s.length = 0.05f;
    s.freq = MidiToHz(84.0f + float(i) * 3);
    s.amp = 0.18f;
    s.wave = Wave::Bell;
    s.decay = 0.1f;
    s.release = 0.2f;
    s.pan = 0.4f;
    b.Add(s);
  }
  b.Normalize(0.6f);
  b.FadeEdges(0.02f, 0.3f);
  return b.Samples();
}

}  // namespace

VideoRecipe MakeVideo(const std::string& recipe) {
  (void)recipe;  // one recipe so far
  VideoRecipe r;
  r.spec = VideoSpec{kWidth, kHeight, kFps, int(kSeconds * kFps)};
  r.frames = DrawTeaserFrame;
  r.stereo = TeaserScore();
  return r;
}

}  // namespace content_gen
