// Hex parsing and colour arithmetic.
#include "tools/content_gen/color.h"

#include <algorithm>

namespace content_gen {
namespace {

// Turns hex text or packed 0xRRGGBB numbers into float colours and does arithmetic on them channel
// by channel. A bad character comes back from HexDigit as -1, which makes ParseHexColor reject the
// whole text instead of guessing a channel. Lighten and Darken are Mix towards white or black with
// the input's own alpha as target, so opacity stays put. Mix does not clamp.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

Rgba Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Lighten(const Rgba& c, float amount) { return Mix(c, Rgba{1, 1, 1, c.a}, amount); }
Rgba Darken(const Rgba& c, float amount) { return Mix(c, Rgba{0, 0, 0, c.a}, amount); }
Rgba WithAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Rgba Saturate(const Rgba& c, float factor) {
  float grey = (c.r + c.g + c.b) / 3.0f;
  // Scales each channel's distance from the grey average. With factor 2, (0.8, 0.4, 0.3) has grey
  // 0.5 and becomes (1.1, 0.3, 0.1), hence the clamp.
  auto push = [&](float v) { return std::clamp(grey + (v - grey) * factor, 0.0f, 1.0f); };
  return {push(c.r), push(c.g), push(c.b), c.a};
}

float Luminance(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace content_gen
