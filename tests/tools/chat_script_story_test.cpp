// The story rules (--story) and the walker behind them and --stats: what a player meets on
// the successful runs of a chat, which replies decide it, and each rule failing on the
// smallest chat that breaks it, named by file and line.
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/chat_script_tool.h"
#include "tools/chat_script/script_compiler.h"
#include "tools/chat_script/story_rules.h"
#include "tools/chat_script/story_walk.h"

#include <sstream>

namespace chat_script_test {
namespace {

using chat_script::WalkEnd;

// Feeds small chats, written as strings, through the compiler, the walker and the story rules, and
// compares the figures and messages that come out. walk() compiles and then walks the graph, and
// ruleErrors() hands both results to the rules and turns the findings into text. Messages are
// compared whole, line numbers included, so moving a line in a chat or rewording a rule means
// changing the expected strings too. The last test drives the command line tool over files in a
// temporary folder, where stats and errors arrive on two separate streams.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A chat that keeps every rule: two messages decide it (one won by A, one by B), a clue
// comes before the guess, two success endings with their own texts.
const std::string kGoodChat = R"(周末有空吗？
  - 有空呀
  - 要加班…… -> 加班
:: 有空
给你看个东西，蓝蓝的，一望无际，还有浪。
  @clue 海边
猜猜是哪儿？
  选：山顶
  答案：海边
  选：公园
  答错 -> 猜错
对啦！周六去看日出吧？
  - 太早了，不去
  - 好呀，几点？ -> 几点
失败：日出没等你。
:: 几点
四点，地铁站见。
  - 好，不见不散
  - 我带早饭！ -> 早饭
成功：你们约好了周六一起看日出。
:: 早饭
成功：周六凌晨，你提着两杯豆浆出了门。
:: 猜错
是海边啦。
失败：你没认出那片海。
:: 加班
啊……加班到几点？
  - 骗你的，有空！ -> 有空
  - 真的要加班
失败：周末的约定泡汤了。
)";

// The rules need the compile output as well as the walk made from it, so the two travel together.
struct Walked {
  chat_script::CompileOutput compiled;
  chat_script::StoryWalk walk;
};

// A script that does not compile is reported here and then walked all the same: ASSERT_TRUE cannot
// be used in a function that returns a value. When a test fails with odd figures, look for this
// failure first.
Walked walk(const std::string& script) {
  Walked w{chat_script::CompileScript(script, "t.chat"), {}};
  EXPECT_TRUE(w.compiled.ok()) << (w.compiled.errors.empty() ? "" : w.compiled.errors[0].ToString());
  w.walk = chat_script::WalkStory(w.compiled.graph, w.compiled.sources);
  return w;
}

// Keeps the order in which the rules report, so comparing the result with a list checks the order
// and the number of findings as well as their text.
std::vector<std::string> ruleErrors(const std::string& script) {
  Walked w = walk(script);
  std::vector<std::string> out;
  for (const auto& d : chat_script::CheckStoryRules(w.compiled, w.walk, "t.chat")) out.push_back(d.ToString());
  return out;
}

TEST(ChatScriptStory, TheWalkCountsBubblesDecisionsEndingsAndGuessesOfTheSuccessfulRuns) {
  // Four runs succeed: two ways to 有空 (straight there, or through 加班 and its reply A) times two
  // endings after 四点 (reply A, or reply B by way of 早饭).
  const chat_script::StoryWalk w = walk(kGoodChat).walk;
  // Shortest: 周末 (2), clue, guess (2), 对啦 (2), 四点 (2) = 9; the way round through 加班 adds its 2.
  EXPECT_EQ(w.runs, 4);
  EXPECT_EQ(w.fewestBubbles, 9);
  EXPECT_EQ(w.mostBubbles, 11);
  EXPECT_EQ(w.fewestDecisions, 3);  // the first message, 对啦 and 四点 (the guess is counted on its own)
  EXPECT_EQ(w.mostDecisions, 4);    // ... and 加班 on the way round
  // Both ways in join at 有空 before the picture guess, so no successful run gets round it.
  EXPECT_EQ(w.fewestGuesses, 1);
  EXPECT_EQ(w.successTexts, 2);
  EXPECT_EQ(w.failures.size(), 2u);  // 对啦's and 加班's; the wrong guess does not count
  // Stops the test here on a wrong count, since the next lines index both entries. 四点 is not among
  // them because both of its replies still win.
  ASSERT_EQ(w.deciding.size(), 2u);
  EXPECT_EQ(w.deciding[0].winner, 1);  // 对啦: only B can still win
  EXPECT_EQ(w.deciding[1].winner, 0);  // 加班: only A
  EXPECT_TRUE(w.uncluedGuesses.empty());
  EXPECT_EQ(w.firstReply, WalkEnd::Fails);   // A at 对啦 gives up the sunrise
  EXPECT_EQ(w.firstChoice, WalkEnd::Fails);  // and 山顶 is the first picture
  EXPECT_TRUE(ruleErrors(kGoodChat).empty());
}

TEST(ChatScriptStory, TheFirstButtonWalkerFollowsWhatTheBotWouldTap) {
  // Reply A has no arrow, so it carries on to the line below the replies, which is the success;
  // reply B jumps to the failure.
  const chat_script::StoryWalk wins = walk("你好\n  - 好\n  - 不好 -> 坏\n成功：好\n:: 坏\n失败\n").walk;
  EXPECT_EQ(wins.firstReply, WalkEnd::Wins);
  // Reply A loops back up: a bot that always taps A never reaches a result.
  const chat_script::StoryWalk loops = walk("开始\n:: 问\n再来？\n  - 再来 -> 问\n  - 不了\n成功\n").walk;
  EXPECT_EQ(loops.firstReply, WalkEnd::Loops);
}

TEST(ChatScriptStory, EachBrokenRuleIsNamedByFileAndLine) {
  // One chat with the complete list of findings it must give. A chat written for one rule may
  // break another on the way, and that finding is then listed too, as the single success text is
  // in three of the cases.
  struct Case {
    const char* label;
    std::string script;
    std::vector<std::string> expected;
  };
  // Line numbers count from 1 within each string. In the first chat the messages at 1, 4 and 8 are
  // each won by A, while 去哪家？ at 12 is left out because both replies win there, giving 3 of 3. In
  // the second chat A also wins the single deciding message, yet no finding about its share is
  // expected. The last chat's card and bubble have eleven characters in a row in common once
  // punctuation is dropped, from 好了 to 火锅.
  const Case cases[] = {
      {"one button always wins",
       "在吗？\n  - 在\n  - 不在 -> 走\n还好吗？\n  - 好 -> 好\n  - 不好 -> 走\n:: 好\n一起吃饭？\n  - 好 -> 吃\n  - 不吃 -> 走\n"
       ":: 吃\n去哪家？\n  - 面馆\n  - 火锅 -> 火锅\n成功：吃面\n:: 火锅\n成功：吃火锅\n:: 走\n失败\n",
       {"t.chat:1: reply A is the one that can still win at 3 of the 3 messages where only one reply can (lines 1, 4, 8): more "
        "than 60 %; let the other button win some of them"}},
      {"one deciding message", "在吗？\n  - 在\n  - 不在 -> 走\n去哪家？\n  - 面馆\n  - 火锅 -> 火锅\n成功：吃面\n:: 火锅\n成功：吃火锅\n:: 走\n失败\n",
       {"t.chat:1: only one message is here where only one reply can still win; a level needs two or more, so that the "
        "player's choices matter and neither button always wins"}},
      {"one success text",
       "在吗？\n  - 在\n  - 不在 -> 走\n吃饭？\n  - 不吃 -> 走2\n  - 吃\n成功：吃饭\n:: 走\n失败：a\n:: 走2\n失败：b\n",
       {"t.chat:7: only one success ending: give another way to win a 成功：text of its own"}},
      {"only a wrong guess fails",
       "它在哪儿？\n  @clue 树上\n猜猜？\n  选：车底\n  答案：树上\n  选：屋里\n  答错 -> 错\n找到了\n  - 抱它\n  - 喂它 -> 喂\n成功：抱回家\n"
       ":: 喂\n成功：喂饱了\n:: 错\n失败\n",
       {"t.chat:1: no message here where only one reply can still win; a level needs two or more, so that the player's "
        "choices matter and neither button always wins",
        "t.chat:1: no reply can lose this level, only a wrong guess: let a tempting reply lead to a failure"}},
      {"a guess without a clue",
       "在吗？\n  - 在\n  - 不在 -> 走\n猜猜我在哪？\n  选：山顶\n  答案：海边\n  选：公园\n  答错 -> 走\n好吗？\n  - 不好 -> 走\n  - 好\n"
       "成功：a\n  @losingWord x\n:: 走\n失败\n",
       {"t.chat:4: a way to this picture guess passes no clue: mark the line that gives the answer away with @clue (on "
        "every way here, after the guess before it)",
        "t.chat:12: only one success ending: give another way to win a 成功：text of its own"}},
      {"a clue on one way in only",
       "在吗？\n  - 在\n  - 不在 -> 没空\n蓝蓝的，有浪\n  @clue\n  -> 猜\n:: 没空\n那算了？\n  - 算了 -> 走\n  - 有空 -> 猜\n"
       ":: 猜\n猜猜我在哪？\n  选：山顶\n  答案：海边\n  选：公园\n  答错 -> 走\n好吗？\n  - 好\n  - 不好 -> 走\n选哪个？\n  - 甲\n"
       "  - 乙 -> 乙\n成功：a\n:: 乙\n成功：b\n:: 走\n失败\n",
       {"t.chat:12: a way to this picture guess passes no clue: mark the line that gives the answer away with @clue (on "
        "every way here, after the guess before it)"}},
      {"a clue spent on the guess before",
       "蓝蓝的，有浪\n  @clue\n第一题\n  选：山\n  答案：海\n  选：河\n  答错 -> 走\n第二题\n  选：猫\n  答案：狗\n  选：鱼\n  答错 -> 走\n"
       "好吗？\n  - 好 -> 好\n  - 不好 -> 走\n:: 好\n再来？\n  - 不了 -> 走\n  - 来\n成功：a\n  @losingWord 错了\n:: 走\n失败\n",
       {"t.chat:8: a way to this picture guess passes no clue: mark the line that gives the answer away with @clue (on "
        "every way here, after the guess before it)",
        "t.chat:20: only one success ending: give another way to win a 成功：text of its own"}},
      {"a result card repeating the bubble before it",
       "在吗？\n  - 在\n  - 不在 -> 走\n吃饭？\n  - 不吃 -> 走\n  - 吃\n等我好了，请你吃一个月的火锅！\n成功：他说等病好了，请你吃一个月的火锅。\n"
       ":: 走\n失败\n",
       {"t.chat:8: only one success ending: give another way to win a 成功：text of its own",
        "t.chat:8: the result card repeats the bubble before it ('等我好了，请你吃一个月的火锅！'): tell the player something new"}},
  };
  // The label is printed on failure, as the loop goes on through the remaining cases and the line
  // number alone would not tell them apart.
  for (const Case& c : cases) EXPECT_EQ(ruleErrors(c.script), c.expected) << c.label;
}

// The mark lives in the compiler's source notes, where the walk can find it, and leaves the JSON
// the same as if it had not been written.
TEST(ChatScriptStory, AClueMarkIsAWritersNoteThatStaysOutOfTheGraph) {
  const std::string marked = "在吗？\n  @clue 它是蓝的\n成功\n";
  chat_script::CompileOutput out = chat_script::CompileScript(marked, "t.chat");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.json, chat_script::CompileScript("在吗？\n成功\n", "t.chat").json);
  EXPECT_TRUE(out.sources.at(0).clue);
  EXPECT_EQ(out.sources.at(0).line, 1);
  std::vector<std::string> errors;
  for (const auto& d : chat_script::CompileScript("在吗？\n  @clue\n  @clue\n成功\n  @clue\n", "t.chat").errors) errors.push_back(d.ToString());
  EXPECT_EQ(errors, (std::vector<std::string>{"t.chat:3: @clue is already given (line 2)",
                                              "t.chat:5: @clue belongs to the line of chat that gives the clue away, not to a result"}));
}

TEST(ChatScriptStory, SharedRunIgnoresPunctuation) {
  // The run is counted in characters, not bytes: 日子啊就是两个人一起吃苹果 is 13 long once the comma and full
  // stop are left out, and the words before it in the second text do not matter.
  EXPECT_EQ(chat_script::SharedRun("日子啊，就是两个人一起吃苹果。", "奶奶说：日子啊就是两个人一起吃苹果"), 13u);
  EXPECT_EQ(chat_script::SharedRun("好！", "好"), 1u);
  EXPECT_EQ(chat_script::SharedRun("", "好"), 0u);
}

TEST(ChatScriptStory, StatsPrintARowPerChatAndStoryFailsTheRunAndWritesNothing) {
  testing_support::TempDir dir;
  const fs::path good = dir.path() / "Level_1.chat", bad = dir.path() / "Level_2.chat";
  WriteText(good, kGoodChat);
  // Breaks the rules with a single deciding message and a single success text, but compiles
  // without errors, so what stops it below is --story.
  WriteText(bad, "你好\n  - 好\n  - 不好 -> 坏\n成功：好\n:: 坏\n失败\n");
  std::ostringstream out, err;
  int code = chat_script::RunChatScriptTool({"--story", "--stats", "--out-dir", (dir.path() / "out").string(), "--root",
                                             dir.path().string(), good.string(), bad.string()},
                                            out, err);
  // One failing chat is enough for exit code 1, even though the other one passes.
  EXPECT_EQ(code, 1);
  // The columns are bubbles, decisions, success texts, failures, guesses, messages won by A / by
  // B, and how the two first-button walks end. A range whose ends are equal is printed as one
  // number, as in the next row.
  EXPECT_NE(out.str().find("| Level_1 | 9–11 | 3–4 | 2 | 2 | 1 | 1 / 1 | fails | fails |"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("| Level_2 | 2 | 1 | 1 | 1 | 0 | 1 / 0 | wins | wins |"), std::string::npos) << out.str();
  // The totals add up the wins by button: A has 1 + 1 and B has 1 + 0, so A holds 2 of 3, or 67 %.
  // The last two columns count the chats in which that walk fails.
  EXPECT_NE(out.str().find("| 2 chats | | | | | | 2 / 1 (67 % A) | 1 fail | 1 fail |"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find(bad.string() + ":1: only one message is here"), std::string::npos) << err.str();
  // Output is held back per chat: the good one is written although the run as a whole fails.
  EXPECT_TRUE(fs::exists(dir.path() / "out/Level_1.json"));
  EXPECT_FALSE(fs::exists(dir.path() / "out/Level_2.json"));
  // Without --story the same chat is only counted.
  std::ostringstream out2, err2;
  EXPECT_EQ(chat_script::RunChatScriptTool({"--stats", bad.string()}, out2, err2), 0) << err2.str();
}

}  // namespace
}  // namespace chat_script_test
