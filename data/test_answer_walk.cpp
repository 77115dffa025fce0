/*
 * Walks the questions depth first, answering each with every option in turn, and hands over each
 * complete run of answers. One path object is shared by the whole recursion: it grows on the way
 * down and is cut back on the way up. Where a branch cannot go on, it is reported and the walk
 * turns to the next option. Reaching the path limit ends the whole walk.
 */
#include "data/test_answer_walk.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace chatgame {

namespace {

using Kind = AnswerWalkProblem::Kind;

struct Walker {
  const TestFile& file;
  const std::function<void(const AnswerPath&)>& onPath;
  const std::function<void(const AnswerWalkProblem&)>& onProblem;
  size_t maxPaths;
  AnswerWalkSummary summary;
  std::set<std::pair<int, std::string>> reported;
  std::set<const GameTest::Question*> reached;
  AnswerPath path;
  bool stopped = false;

  // Reports a kind and id pair the first time only; `path.text` is then the answers given up to
  // that point.
  void Problem(Kind kind, const std::string& questionId, std::string message) {
    if (!reported.emplace(int(kind), questionId).second) return;
    if (onProblem) onProblem({kind, questionId, path.text, std::move(message)});
  }

  void Ask(const GameTest::Question& question) {
    if (stopped) return;
    // Only questions on the current path count. With 1→2 and 1→3→2, question 2 is walked twice
    // without being a loop; 1→2→1 is one.
    if (std::find(path.questions.begin(), path.questions.end(), &question) != path.questions.end()) {
      Problem(Kind::Loop, question.id, fmt::format("the answers lead back to question {}: the test never ends", question.id));
      return;
    }
    // Marked before the options are checked, so a question that cannot be answered still counts as
    // reached.
    reached.insert(&question);
    if (question.options.empty()) {
      Problem(Kind::NoOptions, question.id, "has no options to answer with");
      return;
    }
    if (question.options.size() > kMaxOptions) {
      Problem(Kind::TooManyOptions, question.id,
              fmt::format("has {} options; the screen has room for {}", question.options.size(), kMaxOptions));
      return;
    }
    // The returns above come before this push, so each push is matched by the pop at the end, also
    // when the walk is stopped.
    path.questions.push_back(&question);
    for (const GameTest::Option& option : question.options) {
      if (stopped) break;
      // The length to cut back to: after "A:1;" it is 4, so "A:1;C:3;" becomes "A:1;" again for
      // the next option.
      size_t textSize = path.text.size();
      path.options.push_back(&option);
      path.text += AnswerPathStep(option);
      if (option.qid == kLastQuestion) {
        Complete();
      } else if (const GameTest::Question* next = file.FindQuestion(option.qid)) {
        Ask(*next);
      } else {
        // The id joins question, option and qid, so two options of one question with dead qids are
        // both reported.
        Problem(Kind::UnknownQid, question.id + "/" + option.name + "/" + option.qid,
                fmt::format("option {} (\"{}\") leads to question \"{}\", which does not exist", option.name, option.text,
                            option.qid));
      }
      path.options.pop_back();
      path.text.resize(textSize);
    }
    path.questions.pop_back();
  }

  void Complete() {
    // Tested before counting: with a limit of 2 the third complete path stops the walk, while a
    // file of exactly 2 raises no problem.
    if (summary.paths == maxPaths) {
      Problem(Kind::TooManyPaths, "", fmt::format("more than {} answer paths; only the first {} are checked", maxPaths, maxPaths));
      stopped = true;
      return;
    }
    size_t run = path.questions.size();
    // The first path sets the minimum outright, since the initial 0 would win every comparison.
    summary.shortestRun = summary.paths == 0 ? run : std::min(summary.shortestRun, run);
    summary.longestRun = std::max(summary.longestRun, run);
    ++summary.paths;
    if (onPath) onPath(path);
  }
};

}  // namespace

AnswerWalkSummary WalkAnswerPaths(const TestFile& file, const std::function<void(const AnswerPath&)>& onPath,
                                  const std::function<void(const AnswerWalkProblem&)>& onProblem, size_t maxPaths) {
  Walker walker{file, onPath, onProblem, maxPaths, {}, {}, {}, {}};
  if (file.questions.empty()) {
    walker.Problem(Kind::NoQuestions, "", "has no questions");
    return walker.summary;
  }
  walker.Ask(file.questions.front());
  for (const auto& q : file.questions)
    if (!walker.reached.count(&q)) walker.summary.unreachedQuestions.push_back(q.id);
  return walker.summary;
}

}  // namespace chatgame
