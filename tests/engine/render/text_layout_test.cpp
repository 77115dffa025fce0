// Line breaking rules on fixed-width glyphs (every character 10 wide, so widths are exact).
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BreakLines;

// The measuring function is called with code points, not bytes, so a Chinese character of three
// UTF-8 bytes is 10 wide like a Latin letter, and a width of 30 holds three of either.
std::vector<std::string> Lines(const std::string& text, float width) {
  std::vector<std::string> out;
  for (auto& l : BreakLines(text, width, [](char32_t) { return 10.0f; })) out.push_back(l.text);
  return out;
}

struct Case {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> expected;
};

// In "一二「三四」" at 30, the quote would fit as the third character but would end the line, so it
// moves down. "「三四" then fits too, but "」" would start the third line, so "四" goes down with it.
TEST(TextLayout, BreaksLinesByTheCjkAndLatinRules) {
  const std::vector<Case> cases = {
      {"cjk breaks anywhere", "一二三四五六", 30, {"一二三", "四五六"}},
      {"comma never starts a line", "一二三，四五", 30, {"一二", "三，四", "五"}},
      {"full stop never starts a line", "一二三。四五", 30, {"一二", "三。四", "五"}},
      {"opening quote never ends a line", "一二「三四」", 30, {"一二", "「三", "四」"}},
      {"runs of closing marks stay together", "一二！！三", 30, {"一", "二！！", "三"}},
      {"explicit newlines", "一\n二三\n\n四", 100, {"一", "二三", "", "四"}},
      {"latin words stay whole", "hello big world", 100, {"hello big", "world"}},
      {"an overlong word is cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"mixed latin and cjk", "好的ok吗", 30, {"好的", "ok吗"}},
      {"ascii punctuation after cjk", "一二三.四", 30, {"一二", "三.四"}},
      {"no wrap width keeps one line", "一二三四五六七八", 0, {"一二三四五六七八"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.expected) << c.name;
}

// "ab cd" is exactly 50 wide and fits, so the limit itself is allowed. The space after it would
// make 60, but it is neither kept nor measured.
TEST(TextLayout, LineWidthsLeaveOutTrailingSpaces) {
  auto lines = BreakLines("ab cd ef", 50, [](char32_t) { return 10.0f; });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "ab cd");
  EXPECT_FLOAT_EQ(lines[0].width, 50);
  EXPECT_EQ(lines[1].text, "ef");
}

// The text has 24 characters, about 960 wide at size 40, so a width of 400 must break it. Each
// line is 40 * 1.35 = 54 high.
TEST(TextLayout, MeasuresWithTheUiFont) {
  engine::TextLayoutSettings s;
  s.fontSize = 40;
  s.wrapWidth = 400;
  auto layout = engine::LayoutText("你好，世界。今天天气真好，我们一起去公园散步吧！", s);
  ASSERT_GT(layout.lines.size(), 1u);
  EXPECT_FLOAT_EQ(layout.lineHeight, 40 * 1.35f);
  EXPECT_FLOAT_EQ(layout.height, layout.lineHeight * float(layout.lines.size()));
  for (auto& l : layout.lines) EXPECT_LE(l.width, 400.5f);
  // CJK glyphs are one em wide.
  EXPECT_NEAR(engine::fonts::Advance(engine::FontStyle::Regular, U'好', 40), 40, 0.5f);
}

}  // namespace
