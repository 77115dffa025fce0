// Text to and from Java's UTF-16: what JNI's modified UTF-8 would get wrong (characters
// outside the BMP, NUL) comes through, and broken input becomes U+FFFD, never a crash.
#include "sdk/jni/jni_strings.h"

#include <gtest/gtest.h>

namespace {

using chatgame::jni::Utf16ToUtf8;
using chatgame::jni::Utf8ToUtf16;

// Checks the two converters by table: valid text has to survive in both directions, while broken
// text is replaced piece by piece and the number of U+FFFD is pinned.
TEST(JniStringsTest, ValidTextRoundTrips) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // The explicit length 3 keeps the NUL inside the text. The last row stands on the edges of the
  // two-, three- and four-byte forms.
  const Case cases[] = {
      {"", u""},
      {"level_data", u"level_data"},
      {"第七关", u"\u7b2c\u4e03\u5173"},
      {"😀", u"\xD83D\xDE00"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"\u00e9\u07ff\u0800\uffff\U00010000\U0010FFFF", u"\u00e9\u07ff\u0800\uffff\xD800\xDC00\xDBFF\xDFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

TEST(JniStringsTest, BrokenTextBecomesReplacementCharacters) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  };
  // A cut-off but valid prefix (E4 B8) gives one U+FFFD. ED cannot be followed by A0, so each of
  // those three bytes is replaced alone.
  const Case cases[] = {
      {"stray byte", "a\xFF" "b", u"a\uFFFDb"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"cut-off 中", "\xE4\xB8", u"\uFFFD"},
      {"cut-off 中 before text", "\xE4\xB8" "b", u"\uFFFDb"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lone continuation", "\x80", u"\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD83D')), "\uFFFD");
  // A pair counts only as high then low, so this reversed one gives two replacements.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(u"\xDE00\xD83D", 2)), "\uFFFD\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x\xDE00y", 3)), "x\uFFFDy");
}

}  // namespace
