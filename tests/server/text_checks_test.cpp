// What counts as UTF-8 for the service, and how outside text is cut for a log line.
#include "server/text_checks.h"

#include "server/request_log.h"

#include <gtest/gtest.h>

namespace chatgame::server {
namespace {

// Checks which byte strings pass as strict UTF-8, and how CutForLog and FormatRequestLogLine keep
// outside text short and on one line.
TEST(TextChecksTest, StrictUtf8) {
  struct Case {
    const char* name;
    std::string text;
    bool valid;
  };
  // The upper limit is tested from both sides: F4 8F BF BF is U+10FFFF and passes, F4 90 80 80 is
  // U+110000 and fails.
  const Case cases[] = {
      {"ASCII", "Linux", true},
      {"Chinese", "魅力值", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"highest", "\xF4\x8F\xBF\xBF", true},
      {"NUL is text", std::string("a\0b", 3), true},
      {"lone continuation", "\x80", false},
      {"cut sequence", "\xE9\xAD", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"FF byte", "a\xFF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.name;
}

TEST(TextChecksTest, LogLinesEscapeAndCutOutsideText) {
  EXPECT_EQ(CutForLog("a\r\nb\"\\\xFF"), "a\\x0D\\x0Ab\\\"\\\\\\xFF");
  EXPECT_EQ(CutForLog(std::string(100, 'x'), 10), std::string(10, 'x') + "…(+90 bytes)");
  // Each character takes 3 bytes: the limit of 4 falls inside the second, which is kept whole, so
  // 6 bytes stay and 3 are counted as cut.
  EXPECT_EQ(CutForLog("魅力值", 4), "魅力…(+3 bytes)") << "never half a character";

  // The path is 203 bytes long, so a line under 200 bytes shows that it was cut.
  RequestLogEntry entry{"127.0.0.1:5000", "GET", "/x\n" + std::string(200, 'p'), 404, 13, 0.25, "no such path"};
  std::string line = FormatRequestLogLine(entry);
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_LT(line.size(), 200u) << line;
  EXPECT_NE(line.find("404"), std::string::npos) << line;
  EXPECT_NE(line.find("no such path"), std::string::npos) << line;
}

}  // namespace
}  // namespace chatgame::server
