// What each line of a chat script becomes in the stored graph, shown on one script that
// uses every form, and the example of assets/README.md compiling as written.
#include <gtest/gtest.h>

#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/script_compiler.h"

namespace chat_script_test {
namespace {

TEST(ChatScriptFormat, EveryFormLandsInItsField) {
  // In a raw string the \n between the two halves of a message is a backslash and an n, so it is
  // the script's own escape that gets tested, as with \- at the start of a line. In the second
  // reply the escaped arrow stays in the text and the plain one is the jump, giving optB "不去-> 下次"
  // and b "错了".
  const std::string script = R"(@typeName 生日
@gameType 默认类型
在吗？
  @audioClip 嗨
  @npcIndex 2
我：在，怎么了？
\- 这一行不是回复
给你看个东西\n就一眼
图片：海边的日落
猜猜是哪儿？
  选：山顶
  答案：海边
  选：公园
  选：河边
  答对 -> 对了
  答错 -> 错了
:: 对了
周末一起去？
  - 好呀
  - 不去\-> 下次 -> 错了
  @oAAudioClip 好
  @stars 3
成功：约好了
  @losingWord 猜错啦
:: 错了
失败
)";
  chat_script::CompileOutput out = chat_script::CompileScript(script, "t.chat");
  ASSERT_TRUE(out.ok()) << out.errors[0].ToString();
  // Compared as text, so key order, spacing and the final line end are fixed too. The type name
  // comes first in the script but second here, because the order of output does not follow the
  // order of settings. The node after 对了 is n7 since labelled nodes use up no number.
  EXPECT_EQ(out.json, R"({
  "gameType": "默认类型",
  "typeName": "生日",
  "nodes": [
    {"id": "n1", "bubbleType": "消息", "isMe": false, "content": "在吗？", "audioClip": "嗨", "npcIndex": 2, "exit": ["n2"]},
    {"id": "n2", "bubbleType": "消息", "isMe": true, "content": "在，怎么了？", "exit": ["n3"]},
    {"id": "n3", "bubbleType": "消息", "isMe": false, "content": "- 这一行不是回复", "exit": ["n4"]},
    {"id": "n4", "bubbleType": "消息", "isMe": false, "content": "给你看个东西\n就一眼", "exit": ["n5"]},
    {"id": "n5", "bubbleType": "消息", "isMe": false, "content": "图片：海边的日落", "exit": ["n6"]},
    {"id": "n6", "bubbleType": "猜图", "isMe": false, "content": "猜猜是哪儿？", "picOptionDatas": [{"isRight": false, "desc": "山顶"}, {"isRight": true, "desc": "海边"}, {"isRight": false, "desc": "公园"}, {"isRight": false, "desc": "河边"}], "right": ["对了"], "wrong": ["错了"]},
    {"id": "对了", "bubbleType": "带选项的消息", "isMe": false, "content": "周末一起去？", "optA": "好呀", "optB": "不去-> 下次", "a": ["n7"], "b": ["错了"], "oAAudioClip": "好", "stars": 3},
    {"id": "n7", "bubbleType": "结算", "gameResult": "成功", "losingWord": "猜错啦", "winningWord": "约好了"},
    {"id": "错了", "bubbleType": "结算", "gameResult": "失败"}
  ]
}
)");
}

// With no @gameType line, the type name alone decides the kind of level.
TEST(ChatScriptFormat, TypeNameAloneMakesASpecialLevel) {
  chat_script::CompileOutput out = chat_script::CompileScript("@typeName 中秋\n你好\n成功\n", "t.chat");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.graph.gameType, chat_script::LevelKind::Special);
  EXPECT_EQ(out.graph.typeName, "中秋");
}

TEST(ChatScriptFormat, UnlabelledLinesAreNumberedAroundTheLabels) {
  // The label n3 is taken, so numbering goes from n2 to n4; r1 uses up no number.
  EXPECT_EQ(chat_script::NodeIds({"", "", "n3", "r1", "", ""}), (std::vector<std::string>{"n1", "n2", "n3", "r1", "n4", "n5"}));
  // Labels further down count as well: n1 and n2 are both taken, so the first free number is 3.
  EXPECT_EQ(chat_script::NodeIds({"", "n2", "", "n1"}), (std::vector<std::string>{"n3", "n2", "n4", "n1"}));
}

TEST(ChatScriptFormat, TheReadmeExampleCompiles) {
  std::string readme = ReadText(fs::path(CHATGAME_SOURCE_DIR) / "assets/README.md");
  // The marker and the fence must stand on consecutive lines in the README, or the example is not
  // found and the test fails.
  const std::string open = "<!-- chat-script example -->\n```\n";
  size_t start = readme.find(open);
  ASSERT_NE(start, std::string::npos);
  start += open.size();
  size_t end = readme.find("```", start);
  ASSERT_NE(end, std::string::npos);
  chat_script::CompileOutput out = chat_script::CompileScript(readme.substr(start, end - start), "README.md");
  ASSERT_TRUE(out.ok()) << out.errors[0].ToString();
  // A lower bound, so the example can grow but cannot shrink to a few lines unnoticed.
  EXPECT_GE(out.graph.nodes.size(), 10u);
}

}  // namespace
}  // namespace chat_script_test
