// Every answer path a player can take through a personality test, from the first question
// along each option's qid to an option whose qid is "0". Used by the content check (each
// path must have a result with a conclusion) and by the test compiler (each path gets one).
//
//   WalkAnswerPaths(file, [&](const AnswerPath& path) { ... path.text ... },
//                         [&](const AnswerWalkProblem& problem) { ... });
#pragma once

#include "data/game_test.h"
#include "data/test_file.h"

#include <functional>
#include <string>
#include <vector>

namespace chatgame {

struct AnswerPath {
  std::vector<const GameTest::Question*> questions;  // in the order asked
  std::vector<const GameTest::Option*> options;      // the answer to each
  std::string text;                                  // "A:1;C:3;", as the driver builds it
};

// Where the walk cannot go on. Each is reported once per question (and kind), however
// many paths lead there; the branches behind it are not walked.
struct AnswerWalkProblem {
  enum class Kind { NoQuestions, NoOptions, TooManyOptions, UnknownQid, Loop, TooManyPaths };
  Kind kind;
  std::string questionId;  // empty for NoQuestions and TooManyPaths
  std::string path;        // the answers that lead there (a path that shows it)
  std::string message;
};

struct AnswerWalkSummary {
  size_t paths = 0;
  size_t shortestRun = 0, longestRun = 0;  // questions asked per complete path
  std::vector<std::string> unreachedQuestions;  // ids no path asks, in file order
};

// Stops after `maxPaths` complete paths (a TooManyPaths problem) so a file that branches
// out of all measure cannot hang the check.
AnswerWalkSummary WalkAnswerPaths(const TestFile& file, const std::function<void(const AnswerPath&)>& onPath,
                                  const std::function<void(const AnswerWalkProblem&)>& onProblem,
                                  size_t maxPaths = 200000);

}  // namespace chatgame
