// The personality-test compiler: every answer path gets the conclusion its answers lean to
// most (a tie: the one leaned to last), keyed by the path's digest; broken sources are
// refused with the place of each mistake.
#include "data/test_answer_walk.h"
#include "data/test_file.h"
#include "tools/test_compile/test_compiler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using nlohmann::json;

// 1: A (cat) → 2, B (dog) → 2, C (none) ends; 2: A (dog) ends, B (cat, fox) ends.
json Source() {
  // This source does not compile as it stands: path C:3 leans to nothing, and no path ends in fox,
  // since B then B ties dog, cat and fox and goes to cat. Both tests first give option C a lean to
  // fox, which cures both. A lean may be a single name or a list, and an option without "next"
  // ends the test.
  return json::parse(R"({
    "conclusions": {"cat": {"result": "小猫", "desc": "黏人"}, "dog": {"result": "小狗", "desc": "热情"},
                    "fox": {"result": "狐狸", "desc": "自由"}},
    "questions": [
      {"id": "1", "text": "一？", "options": [{"text": "甲", "next": "2", "leans": "cat"},
                                            {"text": "乙", "next": "2", "leans": "dog"},
                                            {"text": "丙", "leans": []}]},
      {"id": "2", "text": "二？", "options": [{"text": "子", "leans": "dog"}, {"text": "丑", "leans": ["cat", "fox"]}]}]})");
}

TEST(TestCompiler, EveryPathGetsTheConclusionItsAnswersLeanToMost) {
  json source = Source();
  source["questions"][0]["options"][2]["leans"] = "fox";
  test_compile::TestCompileResult out = test_compile::CompileTest(source.dump(), "t.json");
  ASSERT_TRUE(out.errors.empty()) << out.errors.front();
  // The compiled output is read back with the game's own parser, so the checks below cover the
  // format the game reads as well as the compiler's choices.
  std::optional<chatgame::TestFile> file = chatgame::ParseTestFile(out.dataFile, "t.json", {});
  ASSERT_TRUE(file);
  EXPECT_EQ(file->questions[0].options[1].name, "B");
  // Options are named by letter and valued by their position counted from 1, so the second is B
  // with value 2. A qid of "0" marks an answer that ends the test, here option C.
  EXPECT_EQ(file->questions[0].options[1].value, "2");
  EXPECT_EQ(file->questions[0].options[2].qid, "0");
  // Keys spell out a path as name:value pairs in the order answered. C ends the test at once, so
  // its path has a single pair.
  std::map<std::string, std::string> expected = {
      {"A:1;A:1;", "dog"},  // cat 1, dog 1: dog was leaned to last
      {"A:1;B:2;", "cat"},  // cat 2, fox 1
      {"B:2;A:1;", "dog"},
      {"B:2;B:2;", "cat"},  // dog, cat and fox 1 each: cat comes first in the last answer
      {"C:3;", "fox"},
  };
  size_t walked = 0;
  chatgame::WalkAnswerPaths(*file, [&](const chatgame::AnswerPath& path) {
    ++walked;
    const chatgame::GameTest::ResultData* result = file->FindResult(chatgame::AnswerPathDigest(path.text));
    // Inside the lambda a failed ASSERT leaves only this call; the walk goes on and the other
    // paths are still checked.
    ASSERT_NE(result, nullptr) << path.text;
    EXPECT_EQ(result->cid, expected[path.text]) << path.text;
  }, {});
  // Catches a listed path that the walk never reaches, which the callback cannot notice.
  EXPECT_EQ(walked, expected.size());
  // The range is 1-2 because C stops after one question while A and B go on to a second. The
  // tallies count paths, not leans: cat wins A-B and B-B, dog wins A-A and B-A.
  EXPECT_EQ(out.summary, "t.json: 5 answer paths, 1-2 questions a run; cat 2, dog 2, fox 1");
}

TEST(TestCompiler, ABrokenSourceIsRefusedWithThePlaceOfEachMistake) {
  // Each case makes one edit to a valid source and names the exact message it must cause. The rule
  // is only a label for failure output. For example, pushing three more answers onto question 2's
  // two makes five, one over the limit.
  struct Case {
    const char* rule;
    std::function<void(json&)> breakIt;
    std::string expected;
  } cases[] = {
      {"answers lead somewhere", [](json& s) { s["questions"][0]["options"][0]["next"] = "7"; },
       "t.json: question 1: option A (\"甲\") leads to question \"7\", which does not exist"},
      {"tests end", [](json& s) { s["questions"][1]["options"][0]["next"] = "1"; },
       "t.json: question 1: the answers lead back to question 1: the test never ends"},
      {"every path leans", [](json& s) { s["questions"][0]["options"][2]["leans"] = json::array(); },
       "t.json: path C:3: no answer on it leans to any conclusion"},
      {"every conclusion is reached", [](json& s) { s["questions"][1]["options"][1]["leans"] = "cat"; s["questions"][0]["options"][2]["leans"] = "cat"; },
       "t.json: conclusion fox: no answer path ends in it"},
      {"leans name conclusions", [](json& s) { s["questions"][0]["options"][0]["leans"] = "owl"; },
       "t.json: question 1 option A: leans to \"owl\", which is not a conclusion"},
      {"at most four answers",
       [](json& s) { for (int i = 0; i < 3; ++i) s["questions"][1]["options"].push_back(s["questions"][1]["options"][0]); },
       "t.json: question 2: needs \"options\": a list of 1 to 4 answers"},
      {"no misspelt keys", [](json& s) { s["questions"][0]["options"][0]["lean"] = "cat"; },
       "t.json: question 1 option A: unknown key \"lean\""},
      {"every question is asked", [](json& s) { s["questions"].push_back({{"id", "3"}, {"text", "三"}, {"options", {{{"text", "寅"}, {"leans", "cat"}}}}}); },
       "t.json: question 3: no answer leads to this question"},
      {"ids are unique", [](json& s) { s["questions"][1]["id"] = "1"; },
       "t.json: questions[1]: id \"1\" is used twice"},
  };
  for (const Case& c : cases) {
    // A fresh source for each case keeps one case's mistake out of the next.
    json source = Source();
    source["questions"][0]["options"][2]["leans"] = "fox";
    // Runs after the lean to fox is set, because two of the cases overwrite that same lean to
    // bring back a missing conclusion.
    c.breakIt(source);
    test_compile::TestCompileResult out = test_compile::CompileTest(source.dump(), "t.json");
    // A refused source must yield no data at all, not a partial file.
    EXPECT_TRUE(out.dataFile.empty()) << c.rule;
    // The message must match in full but may stand anywhere in the list, as one edit can upset
    // more than one rule.
    EXPECT_NE(std::find(out.errors.begin(), out.errors.end(), c.expected), out.errors.end())
        << c.rule << "\nexpected: " << c.expected << "\ngot: " << (out.errors.empty() ? "(none)" : out.errors.front());
  }
}

}  // namespace
