// Broken scripts and the exact "file:line: message" a writer sees for each, and the bad
// input a script may hold (encodings, byte-order marks, tabs, a huge file) compiling to a
// defined outcome.
#include <gtest/gtest.h>

#include "tools/chat_script/script_compiler.h"

#include <string>
#include <vector>

namespace chat_script_test {
namespace {

using chat_script::CompileScript;

// Compiles under the fixed name t.chat, which is why expected messages begin with it. A script
// without mistakes gives an empty list.
std::vector<std::string> errors(const std::string& script) {
  std::vector<std::string> out;
  for (const auto& d : CompileScript(script, "t.chat").errors) out.push_back(d.ToString());
  return out;
}

TEST(ChatScriptErrors, EachMistakeIsNamedByFileAndLine) {
  struct Case {
    const char* label;
    // A std::string and not a bare pointer, because one script holds a NUL byte that would
    // otherwise cut it short; the UTF-16 cases pass their length of 6 for the same reason.
    std::string script;
    // The complete list in order, so a follow-on error that appears or disappears fails the case
    // as well.
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"unknown label", "你好\n  -> 不存在\n成功\n", {"t.chat:2: unknown label '不存在'", "t.chat:3: unreachable: no path from the first line leads here"}},
      {"label used twice", "你好\n  - 好\n  - 不好 -> a\n成功\n:: a\n失败\n:: a\n失败\n",
       {"t.chat:7: label 'a' is used twice (first on line 5)", "t.chat:8: unreachable: no path from the first line leads here"}},
      {"label naming nothing", "你好\n成功\n:: 尾巴\n", {"t.chat:3: label '尾巴' names no line (the script ends)"}},
      {"label of two words", ":: 两 个\n你好\n成功\n", {"t.chat:1: '两 个' is not a label (one word, at most 40 characters)"}},
      {"guess without choices", "猜猜这是什么？\n  答错 -> 错\n成功\n:: 错\n失败\n",
       {"t.chat:1: a picture guess without choices: add its 选：… and 答案：… lines"}},
      {"reply without text", "你好\n  -\n成功\n", {"t.chat:2: a reply needs its text"}},
      {"guess without a right answer", "猜猜？\n  选：猫\n  选：狗\n  选：鱼\n成功\n",
       {"t.chat:1: a picture guess without a right answer: mark it 答案：…"}},
      {"guess with two choices", "猜猜？\n  选：猫\n  答案：狗\n成功\n", {"t.chat:1: a picture guess needs 3 or 4 choices (this one has 2)"}},
      {"three replies", "你好\n  - 一\n  - 二\n  - 三\n成功\n", {"t.chat:4: a message offers at most two replies"}},
      {"replies and choices mixed", "你好\n  - 一\n  选：二\n成功\n", {"t.chat:3: replies and picture choices cannot share a message"}},
      {"path without a result", "你好\n再见\n", {"t.chat:2: the chat runs off the end of the script here without a result"}},
      {"reply running off the end", "开始\n  -> 问\n:: 结局\n成功\n:: 问\n你好\n  - 好 -> 结局\n  - 不好\n",
       {"t.chat:8: the chat runs off the end of the script here without a result"}},
      {"cycle without a result", "你好\n:: 循环\n又是我\n还是我\n  -> 循环\n",
       {"t.chat:5: this loops back to line 3, and the loop never reaches a result"}},
      {"jump back to the first line", ":: 开头\n你好\n  - 再说一遍 -> 开头\n  - 好的\n成功\n",
       {"t.chat:3: nothing may lead back to the first line: the game starts at the one line nothing leads to"}},
      {"unreachable lines", "你好\n成功\n没人看见我\n失败\n", {"t.chat:3: unreachable: no path from the first line leads here"}},
      {"reply too wide", "你好\n  - 这是一个非常非常非常非常非常长的回复呀\n成功\n",
       {"t.chat:2: text too long for a reply button: 19.0 characters wide, 15 fit"}},
      {"four-choice label too wide", "猜？\n  选：海边的日落\n  选：一只流浪猫\n  答案：校门口的樱花树\n  选：地铁站\n成功\n",
       {"t.chat:4: text too long for a picture-choice button (four share two rows): 7.0 characters wide, 6 fit"}},
      {"begins with a result", "成功\n", {"t.chat:1: the chat cannot begin with a result"}},
      {"nothing to say", "# 只有注释\n\n", {"t.chat:1: the script has no lines of chat"}},
      {"something after a result", "你好\n成功\n  -> 你好\n", {"t.chat:3: a result ends the chat; nothing can follow it"}},
      {"jump under replies", "你好\n  - 好\n  -> 结局\n:: 结局\n成功\n",
       {"t.chat:3: a message with replies continues through them: give a reply its target (- text -> label)"}},
      {"picture word inside a message", "看这张图片：猫\n成功\n",
       {"t.chat:1: \"图片：\" must begin the message: the game shows any message holding it as a picture"}},
      {"picture with a half-width colon", "图片:猫\n成功\n", {"t.chat:1: a picture is written 图片：name, with the full-width colon"}},
      {"unknown setting", "你好\n  @mood 开心\n成功\n", {"t.chat:2: unknown setting '@mood'"}},
      {"graph setting too late", "你好\n@typeName 生日\n成功\n", {"t.chat:2: @typeName belongs at the top, before the first line of chat"}},
      {"tab inside a text", "你\t好\n成功\n", {"t.chat:1: a tab inside the text; use spaces"}},
      {"control character", "你\x07好\n成功\n", {"t.chat:1: a control character (U+0007) inside the text"}},
      {"GBK bytes", "你好\n\xC4\xE3\xBA\xC3\n成功\n",
       {"t.chat:2: not valid UTF-8 text; save the script as UTF-8 (GBK and other encodings are not read)"}},
      {"UTF-16", std::string("\xFF\xFE\x60\x4F\x7D\x59", 6), {"t.chat:1: the script is UTF-16 text; save it as UTF-8"}},
      {"UTF-16 without a mark", std::string("\x60\x4F\x7D\x59\n\x00", 6), {"t.chat:2: the script holds NUL bytes (UTF-16?); save it as UTF-8"}},
      {"10 MB", std::string(10 * 1024 * 1024, 'a'), {"t.chat:1: the script is 10.0 MB; a script may be at most 4 MB"}},
  };
  for (const Case& c : cases) EXPECT_EQ(errors(c.script), c.expected) << c.label;
}

// The counterpart of the errors above: differences in layout that must leave the stored graph
// identical to the last byte. Tabs show the boundary, being ignored around markers and at line
// ends but an error within a text.
TEST(ChatScriptErrors, WhitespaceEncodingMarksAndLineEndsOnlyChangeTheLook) {
  const std::string plain = "你好\n  - 好呀\n  - 不要 -> 不\n成功：好\n\n:: 不\n失败\n";
  std::string expected = CompileScript(plain, "t.chat").json;
  // Stops here if the reference itself did not compile, since comparing variants with an empty
  // text would prove nothing.
  ASSERT_FALSE(expected.empty());
  // The third variant also writes the result with a half-width colon, puts ideographic spaces
  // after the label mark and before the last result, and leaves out the final line end. The
  // comment variant puts an indented comment between two replies, which must not separate the
  // second from its message.
  const std::pair<const char*, std::string> variants[] = {
      {"byte-order mark", "\xEF\xBB\xBF" + plain},
      {"CR LF", "你好\r\n  - 好呀\r\n  - 不要 -> 不\r\n成功：好\r\n\r\n:: 不\r\n失败\r\n"},
      {"tabs, spaces and ideographic spaces", "\t你好  \n\t- 好呀\n \t -\t不要\t->\t不\n成功:好\n\t\n::\u3000不\n\u3000失败"},
      {"comments", "# 开场\n你好\n  - 好呀\n  # 拒绝\n  - 不要 -> 不\n成功：好\n:: 不\n失败\n"},
  };
  for (const auto& [label, script] : variants) {
    chat_script::CompileOutput out = CompileScript(script, "t.chat");
    // The list is checked before its first entry is read, so a failure that brings no error still
    // prints instead of reading past the end.
    EXPECT_TRUE(out.ok()) << label << ": " << (out.errors.empty() ? "" : out.errors[0].ToString());
    EXPECT_EQ(out.json, expected) << label;
  }
}

// Without a limit, a file of the wrong kind would bury the writer in messages, so checking stops
// and says so.
TEST(ChatScriptErrors, AFloodOfMistakesStopsAtAHundred) {
  std::string script;
  // No line of chat comes before these replies, so the very first line is already a mistake and
  // the text offers 5000 of them.
  for (int i = 0; i < 5000; ++i) script += "  - 没有问题的回答\n";
  auto found = errors(script);
  // A hundred mistakes plus the closing message that says the rest was not checked.
  ASSERT_EQ(found.size(), 101u);
  EXPECT_EQ(found.front(), "t.chat:1: a reply must follow the line of chat it belongs to");
  EXPECT_EQ(found.back(), "t.chat:99: too many errors; the rest of the script is not checked");
}

}  // namespace
}  // namespace chat_script_test
