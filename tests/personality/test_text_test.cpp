// How a test's texts are shown: blanks out, full-width punctuation; the conclusion title
// without the page's own lead and without line breaks.
#include "personality/test_text.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

TEST(TestText, AnswersLoseBlanksAndTakeFullWidthPunctuation) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"好 的, 走吧?", "好的，走吧？"},
      {"  A. B?C,D  ", "A．B？C，D"},
      {"已经是全角，不变？", "已经是全角，不变？"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeTestText(c.text), c.shown) << c.text;
}

TEST(TestText, TheConclusionTitleDropsTheResultLeadAndLineBreaks) {
  struct Case {
    const char* title;
    const char* shown;
  } cases[] = {
      {"我的结果：黏人小猫", "黏人小猫"},
      {"我的结果 : 黏人小猫", "黏人小猫"},
      {"黏人\r\n撒娇\n系\r小猫", "黏人撒娇系小猫"},
      {"我的结果：我的结果 : 小猫", "小猫"},
      {"小猫, 黏人?", "小猫, 黏人?"},  // the title is not otherwise normalised
  };
  for (const Case& c : cases) EXPECT_EQ(ConclusionTitle(c.title), c.shown) << c.title;
}

}  // namespace
}  // namespace chatgame
