// A test file's records and the answer path's key: "name:value;" per answer, the whole path
// without its last ";" digested as MD5 in upper-case hex, looked up with exact case.
#include "data/test_answer_walk.h"
#include "data/test_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace chatgame {
namespace {

// The path is built one step per answer, each adding name:value; from the chosen option, and only
// the digest drops the final semicolon. The steps have to keep theirs, or two joined answers would
// run together.
TEST(TestFile, ThePathIsDigestedWithoutItsLastSemicolonAndFoundWithExactCase) {
  GameTest::Option a{"A", "", "1", "", "2"}, c{"C", "", "3", "", "0"};
  std::string path = AnswerPathStep(a) + AnswerPathStep(c);
  EXPECT_EQ(path, "A:1;C:3;");
  // md5("A:1;C:3")
  EXPECT_EQ(AnswerPathDigest(path), "63A827320975EBDABEC01511265058AF");
  // A name outside ASCII counts as "?": md5("?:1") either way.
  EXPECT_EQ(AnswerPathDigest("甲:1;"), AnswerPathDigest("?:1;"));
  // 甲 takes three bytes in UTF-8 but counts as a single question mark above, and it must still
  // stay apart from a real A.
  EXPECT_NE(AnswerPathDigest("甲:1;"), AnswerPathDigest("A:1;"));

  TestFile file;
  file.conclusions["cat"] = {"小猫", "黏人"};
  file.results = {{"63a827320975ebdabec01511265058af", "dog"}, {"63A827320975EBDABEC01511265058AF", "cat"},
                  {"63A827320975EBDABEC01511265058AF", "fox"}};
  const GameTest::ResultData* found = file.FindResult(AnswerPathDigest(path));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->cid, "cat");  // the lower-case key never matches; the first exact one wins
  EXPECT_EQ(file.FindConclusion(found->cid)->result, "小猫");
  // The third result names fox, which has no conclusion: the lookup gives null, so it has to be
  // checked before use.
  EXPECT_EQ(file.FindConclusion("fox"), nullptr);
}

TEST(TestFile, ScalarsAreReadAsTextAndBadRecordsAreReported) {
  std::vector<ContentIssue> issues;
  auto file = ParseTestFile(
      R"({"conclusions": {"a": {"result": "甲", "desc": "乙"}, "b": 7},
          "results": [{"key": "K", "cid": "a"}, "x"],
          "questions": [{"id": 1, "text": "问", "options": [{"name": "A", "text": "答", "value": 2, "qid": 0}]}]})",
      "t.json", [&](const ContentIssue& i) { issues.push_back(i); });
  ASSERT_TRUE(file);
  ASSERT_EQ(file->questions.size(), 1u);
  EXPECT_EQ(file->questions[0].id, "1");
  EXPECT_EQ(file->questions[0].options[0].value, "2");
  EXPECT_EQ(file->questions[0].options[0].qid, "0");
  EXPECT_EQ(file->conclusions.size(), 1u);
  EXPECT_EQ(file->results.size(), 1u);
  // One issue is for conclusion b, the other for the result "x"; both records are skipped and the
  // rest of the file is kept.
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(FormatContentIssue(issues[0]), "t.json:conclusion b: is not an object of \"result\" and \"desc\"; it is left out");
  // Unlike a single bad record, a top level that is no object, or text that is no JSON, gives no
  // file at all.
  EXPECT_FALSE(ParseTestFile("[1]", "t.json", [&](const ContentIssue& i) { issues.push_back(i); }));
  EXPECT_FALSE(ParseTestFile("{", "t.json", [&](const ContentIssue& i) { issues.push_back(i); }));
}

TEST(TestFile, TheWalkVisitsEveryPathOnceAndStopsAtWhatTheGameCannotPlay) {
  // 1 → (A → 2, B ends); 2 → (A ends, B → 3); 3 → (A → 1: a loop)
  TestFile file;
  file.questions = {{"1", "", {{"A", "", "1", "", "2"}, {"B", "", "2", "", "0"}}},
                    {"2", "", {{"A", "", "1", "", "0"}, {"B", "", "2", "", "3"}}},
                    {"3", "", {{"A", "", "1", "", "1"}}},
                    {"4", "", {{"A", "", "1", "", "0"}}}};
  std::vector<std::string> paths, problems;
  AnswerWalkSummary summary = WalkAnswerPaths(
      file, [&](const AnswerPath& p) { paths.push_back(p.text); },
      [&](const AnswerWalkProblem& p) { problems.push_back(p.questionId + " " + p.path); });
  EXPECT_EQ(paths, (std::vector<std::string>{"A:1;A:1;", "B:2;"}));
  // Question 1 comes up again after A:1;B:2;A:1; so the walk reports that path under the repeated
  // question and goes on with B:2; instead of following the loop for ever.
  EXPECT_EQ(problems, (std::vector<std::string>{"1 A:1;B:2;A:1;"}));
  // The looped path counts in neither length: the runs are B:2; with one answer and A:1;A:1; with
  // two.
  EXPECT_EQ(summary.shortestRun, 1u);
  EXPECT_EQ(summary.longestRun, 2u);
  EXPECT_EQ(summary.unreachedQuestions, (std::vector<std::string>{"4"}));
}

}  // namespace
}  // namespace chatgame
