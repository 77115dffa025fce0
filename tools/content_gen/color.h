// Colours for drawing: straight-alpha floats, hex parsing and a few mixing helpers.
#pragma once

#include <optional>
#include <string_view>

namespace content_gen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing for anything else.
std::optional<Rgba> ParseHexColor(std::string_view text);
// Compile-time friendly form for palette constants: 0xRRGGBB.
Rgba Hex(unsigned rgb, float alpha = 1.0f);

Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba Lighten(const Rgba& c, float amount);   // towards white
Rgba Darken(const Rgba& c, float amount);    // towards black
Rgba WithAlpha(const Rgba& c, float alpha);
// Keeps hue, moves saturation and value (both 0..1 factors relative to the input).
Rgba Saturate(const Rgba& c, float factor);
float Luminance(const Rgba& c);

}  // namespace content_gen
