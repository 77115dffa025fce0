// A personality test's data file (Resources/TestDatas/<test id>): its conclusions, its
// result table and its questions, and the answer path that links them: every answer adds
// "name:value;", and the whole path, without its last ";", is looked up by its MD5.
//
//   std::optional<TestFile> file = ParseTestFile(text, "Resources/TestDatas/test1.json", sink);
//   std::string path = AnswerPathStep(a) + AnswerPathStep(c);         // "A:1;C:3;"
//   const GameTest::ResultData* result = file->FindResult(AnswerPathDigest(path));
#pragma once

#include "data/content_issue.h"
#include "data/game_test.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

struct TestFile {
  std::map<std::string, GameTest::Conclusion> conclusions;  // by key (a result's cid)
  std::vector<GameTest::ResultData> results;                // file order: the first match wins
  std::vector<GameTest::Question> questions;                // file order: the first is asked first

  // The first question with that id; null when none.
  const GameTest::Question* FindQuestion(std::string_view id) const;
  // The first result whose key is exactly the digest (so upper-case keys only); null when none.
  const GameTest::ResultData* FindResult(std::string_view digest) const;
  const GameTest::Conclusion* FindConclusion(std::string_view cid) const;
};

// The option's qid that ends a test.
inline constexpr std::string_view kLastQuestion = "0";
// More options than this cannot be shown: the screen has four reply buttons.
inline constexpr size_t kMaxOptions = 4;

// Reads the file's three members with every scalar as text. Nullopt when the text is not
// a JSON object; a member or record of the wrong form is reported (with `file` and where)
// and left out, so the caller sees what is missing rather than a half-read record.
std::optional<TestFile> ParseTestFile(std::string_view text, const std::string& file, const ContentIssueSink& sink);

// "name:value;": one answer's part of the path.
std::string AnswerPathStep(const GameTest::Option& option);
// The key of a complete path: the path without its final ";", as the MD5 of its ASCII
// bytes (every other character counts as "?"), in upper-case hex.
std::string AnswerPathDigest(std::string_view path);

}  // namespace chatgame
