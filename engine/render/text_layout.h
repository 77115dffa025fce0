// Our own line breaking and text measuring (SDL_ttf's wrapping would break CJK lines
// anywhere): breaks between CJK characters and at spaces between Latin words, never
// starts a line with closing punctuation (，。！？、）」… and ASCII ,.!?;:)]}) nor ends
// one with opening punctuation (（「『【《“ and ([{), and honours "\n".
//
//   engine::TextLayoutSettings s;  s.fontSize = 44;  s.wrapWidth = 720;
//   engine::TextLayout layout = engine::LayoutText("你好，世界。", s);
//   layout.lines.size(), layout.width, layout.height
#pragma once

#include "engine/render/font.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Line height is this many times the font size at a line spacing of 1.
constexpr float kLineHeightFactor = 1.35f;

struct TextLine {
  std::string text;
  float width = 0;  // layout units, trailing spaces excluded
};

struct TextLayoutSettings {
  float fontSize = 44;
  FontStyle style = FontStyle::Regular;
  float lineSpacing = 1;  // multiplies the 1.35 × size line height
  bool wrap = true;
  float wrapWidth = 0;  // <= 0: no wrapping, only explicit breaks
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;       // widest line
  float lineHeight = 0;
  float height = 0;      // lines × line height
};

TextLayout LayoutText(std::string_view utf8, const TextLayoutSettings& settings);

// The breaking rules on their own, with any advance function (tests use fixed widths).
using AdvanceFunction = std::function<float(char32_t)>;
std::vector<TextLine> BreakLines(std::string_view utf8, float maxWidth, const AdvanceFunction& advance);

bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);
bool IsCjk(char32_t c);

}  // namespace engine
