// Greedy line breaking with the CJK and Latin rules, then measuring.
#include "engine/render/text_layout.h"

#include "engine/render/utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Also holds kana length and repetition marks, which are not punctuation but must not start a line
// either.
constexpr std::u32string_view kClosing =
    U"，。！？、；：）」』】〉》〕〗〙〛｝］｠”’…—~～．％,.!?;:)]}\u30FC\u3005\u309D\u309E\u30FD\u30FE";
constexpr std::u32string_view kOpening = U"（「『【〈《〔〖〘〚｛［｟“‘([{";

// A no-break space (U+00A0) is not listed, so it is not trimmed and gives no break between Latin
// words.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsWordChar(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

struct Glyph {
  char32_t cp;
  // Byte positions in the paragraph's UTF-8, not character counts.
  size_t offset, length;
  float advance;
};

// Needs i >= 1. The order matters: the bans come first because IsCjk also covers full-width
// punctuation, which would otherwise break on both sides. A run of spaces stays with the line
// before it, so the break falls after its last space.
bool CanBreakBefore(const std::vector<Glyph>& g, size_t i) {
  char32_t a = g[i - 1].cp, b = g[i].cp;
  if (IsSpace(b) || IsClosingPunctuation(b) || IsOpeningPunctuation(a)) return false;
  if (IsSpace(a)) return true;
  if (IsCjk(a) || IsCjk(b)) return true;
  return a == U'-' && IsWordChar(b);
}

void BreakParagraph(std::string_view text, std::vector<Glyph>& g, float maxWidth, std::vector<TextLine>& out) {
  auto emit = [&](size_t from, size_t to) {
    size_t end = to;
    while (end > from && IsSpace(g[end - 1].cp)) --end;
    TextLine line;
    if (end > from) line.text = std::string(text.substr(g[from].offset, g[end - 1].offset + g[end - 1].length - g[from].offset));
    for (size_t k = from; k < end; ++k) line.width += g[k].advance;
    out.push_back(std::move(line));
  };
  size_t n = g.size(), lineStart = 0;
  // An empty paragraph still takes a line, so "a\n\nb" gives three.
  if (n == 0) {
    out.push_back({});
    return;
  }
  bool wrap = maxWidth > 0;
  while (lineStart < n) {
    float w = 0;
    size_t lastBreak = 0;
    size_t i = lineStart;
    size_t next = n;
    for (; i < n; ++i) {
      if (i > lineStart && CanBreakBefore(g, i)) lastBreak = i;
      if (IsSpace(g[i].cp)) {  // spaces may hang past the edge
        w += g[i].advance;
        continue;
      }
      // The i > lineStart test gives every line at least one glyph, so a glyph wider than maxWidth
      // cannot stall the loop. The 0.01 absorbs rounding in the summed advances.
      if (wrap && i > lineStart && w + g[i].advance > maxWidth + 0.01f) {
        // With advances of 10 and maxWidth 50, "hello world" overflows at "w" (i = 6), where
        // lastBreak is also 6; emit then trims the space and leaves "hello", 50 wide.
        size_t b = lastBreak > lineStart ? lastBreak : i;
        if (lastBreak <= lineStart) {
          // No opportunity on this line (a long word or a run of punctuation): break inside
          // it, still keeping closing marks off the next line's start where we can.
          while (b > lineStart + 1 && (IsClosingPunctuation(g[b].cp) || IsOpeningPunctuation(g[b - 1].cp))) --b;
          if (b <= lineStart) b = i;
        }
        next = b;
        break;
      }
      w += g[i].advance;
    }
    emit(lineStart, std::min(next, n));
    if (next >= n) break;
    // The fallback break can land on a space, as in a space followed by a closing mark, so leading
    // spaces are skipped here.
    lineStart = next;
    while (lineStart < n && IsSpace(g[lineStart].cp)) ++lineStart;
  }
}

}  // namespace

bool IsClosingPunctuation(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool IsOpeningPunctuation(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // vertical forms
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x2010 && c <= 0x2027) ||   // dashes, quotes, ellipsis: breakable around
         (c >= 0x1F300 && c <= 0x1FAFF) || // pictographs break like ideographs
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Each "\n" ends a paragraph, so "a\n" gives two lines and empty text gives one empty line.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const AdvanceFunction& advance) {
  std::vector<TextLine> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    std::vector<Glyph> glyphs;
    // Offsets count from the start of para, so BreakParagraph must be given this same view.
    utf8::ForEach(para, [&](char32_t c, size_t off, size_t len) { glyphs.push_back({c, off, len, advance(c)}); });
    BreakParagraph(para, glyphs, maxWidth, out);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& s) {
  TextLayout layout;
  layout.lineHeight = s.fontSize * kLineHeightFactor * s.lineSpacing;
  // Empty text has no lines and zero height, unlike in BreakLines, but lineHeight is already set.
  if (text.empty()) return layout;
  FontStyle style = s.style;
  float size = s.fontSize;
  // A width of 0 turns wrapping off in BreakParagraph, leaving only the explicit breaks.
  layout.lines = BreakLines(text, s.wrap ? s.wrapWidth : 0, [style, size](char32_t c) { return fonts::Advance(style, c, size); });
  for (auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
  layout.height = layout.lineHeight * float(layout.lines.size());
  return layout;
}

}  // namespace engine
