// Form encoding: what goes on the wire for names and values.
#include "engine/net/web_form.h"

#include <gtest/gtest.h>

namespace {

TEST(WebFormTest, EscapesEverythingButUnreservedBytes) {
  struct Case {
    std::string text, encoded;
  };
  // Escaping works on bytes: three Chinese characters of three bytes give nine escapes. The
  // explicit length keeps the zero byte, which would otherwise end the string.
  for (const auto& [text, encoded] : std::vector<Case>{
           {"AZaz09-._~", "AZaz09-._~"},
           {"a b", "a%20b"},
           {"&=+%?/#", "%26%3D%2B%25%3F%2F%23"},
           {"魅力值", "%E9%AD%85%E5%8A%9B%E5%80%BC"},
           {"", ""},
           {std::string("\0\n", 2), "%00%0A"},
       })
    EXPECT_EQ(engine::WebForm::Escape(text), encoded) << text;
}

TEST(WebFormTest, KeepsFieldOrderAndRepeats) {
  engine::WebForm form;
  form.AddField("z", "1");
  form.AddField("a", 2);
  form.AddField("z", "");
  // A repeated name is neither merged nor moved, and an empty value keeps its "=".
  EXPECT_EQ(form.Encode(), "z=1&a=2&z=");
  EXPECT_EQ(engine::WebForm().Encode(), "");
}

}  // namespace
