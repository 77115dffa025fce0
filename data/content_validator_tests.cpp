// The validator's checks of the personality tests: the test table's rows, and every answer
// path of every test file, played as the driver plays it: each question answerable on the
// four reply buttons, each qid a question, each complete path's digest a result, each
// result's cid a conclusion with a title and a text.
#include "data/content_json.h"
#include "data/content_tables.h"
#include "data/content_validator.h"
#include "data/test_answer_walk.h"
#include "data/test_file.h"
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace chatgame {

namespace {

using nlohmann::json;

// A file whose paths are broken all over says so this many times, then counts the rest.
constexpr size_t kPathReportsPerFile = 12;

// A missing key reads as "", so callers treat absent and empty values alike.
std::string field(const json& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? std::string() : TextOf(*it);
}

// The parameter is unsigned char because std::toupper is undefined for negative values, which
// UTF-8 bytes from 0x80 up become where char is signed.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// "A:1;C:3" for a path's text "A:1;C:3;".
std::string shown(const std::string& path) {
  return path.empty() || path.back() != ';' ? path : path.substr(0, path.size() - 1);
}

}  // namespace

// Checks ids and conclusions on their own first, then walks the answer paths. A conclusion without
// title or text is therefore reported even if no path leads to it.
void CheckTestFile(const TextAsset& asset, const ContentIssueSink& sink) {
  const std::string file = ResourceFileLabel(asset.name);
  auto report = [&](const std::string& where, std::string message) { sink({file, where, std::move(message)}); };
  std::optional<TestFile> test = ParseTestFile(asset.text, file, sink);
  if (!test) return;

  std::set<std::string> ids;
  for (const auto& q : test->questions)
    if (!ids.insert(q.id).second) report("question " + q.id, "the id is used twice; the later question is never asked");
  for (const auto& [key, conclusion] : test->conclusions) {
    if (conclusion.result.empty()) report("conclusion " + key, "has no title (\"result\")");
    if (conclusion.desc.empty()) report("conclusion " + key, "has no text (\"desc\")");
  }

  size_t broken = 0;
  // Counts every broken path but reports only the first 12; with 15 broken paths, the closing
  // message speaks of 3 more.
  auto pathProblem = [&](const AnswerPath& path, std::string message) {
    if (++broken <= kPathReportsPerFile) report("path " + shown(path.text), std::move(message));
  };
  AnswerWalkSummary summary = WalkAnswerPaths(
      *test,
      [&](const AnswerPath& path) {
        // The digest is taken from the path's full text, with its last ";". The shortened form
        // from shown() is for messages only and would give a different key.
        std::string digest = AnswerPathDigest(path.text);
        const GameTest::ResultData* result = test->FindResult(digest);
        if (!result) {
          // Runs only after the exact lookup failed, to tell a key written in the wrong case from
          // one that is absent.
          bool lowerCase = std::any_of(test->results.begin(), test->results.end(),
                                       [&](const GameTest::ResultData& r) { return r.key != digest && upper(r.key) == digest; });
          pathProblem(path, fmt::format("no result has this path's key {}{}", digest,
                                        lowerCase ? " (one has it in lower case, which never matches)" : ""));
          // Without a result there is no cid to look up, so a path adds at most one to the broken
          // count.
          return;
        }
        if (!test->FindConclusion(result->cid))
          pathProblem(path, fmt::format("its result names conclusion \"{}\", which does not exist", result->cid));
      },
      [&](const AnswerWalkProblem& problem) {
        // Keeps the part of the id before the first "/": "3/2" is reported as question 3. Without
        // a slash, find gives npos and substr keeps the whole id.
        std::string where = problem.questionId.empty() ? std::string() : "question " + problem.questionId.substr(0, problem.questionId.find('/'));
        std::string via = problem.path.empty() ? std::string() : fmt::format(" (after {})", shown(problem.path));
        // These problems go straight to the sink; they are neither capped nor counted in broken.
        report(where, problem.message + via);
      });
  if (broken > kPathReportsPerFile)
    report("", fmt::format("{} more answer paths have no conclusion (of {})", broken - kPathReportsPerFile, summary.paths));
  for (const std::string& id : summary.unreachedQuestions) report("question " + id, "no answer leads to this question");
}

void CheckTests(const json& testTable, const std::string& tableFile, const ShippedAssets& assets, const ContentIssueSink& sink) {
  // Used twice: to spot repeated ids while the rows are read, and afterwards to find files that no
  // row names. Ids go in before the row's other checks, so a rejected row still counts as listed.
  std::set<std::string> listed;
  for (size_t i = 0; i < testTable.size(); ++i) {
    const json& row = testTable[i];
    std::string id = field(row, "ID");
    std::string where = fmt::format("[{}] {}", i, id);
    auto report = [&](std::string message) { sink({tableFile, where, std::move(message)}); };
    // The row is still checked to the end, so a repeated id has its test file checked again and
    // that file's problems reported again.
    if (!listed.insert(id).second) report("the test id is used twice; the later row is never played");
    for (const char* key : {"标题", "描述"})
      if (field(row, key).empty()) report(fmt::format("has no \"{}\"", key));
    // A missing flag reads as "" and is reported like any other value that is not "0" or "1".
    for (const char* key : {"IsHot", "VideoUnlock"})
      if (std::string v = field(row, key); v != "0" && v != "1") report(fmt::format("\"{}\" is \"{}\", not \"0\" or \"1\"", key, v));
    std::string resource = "TestDatas/" + id;
    // The id becomes part of a path, so separators and ".." could point outside TestDatas. This
    // has to come before the id is used to look up or read a file.
    if (id.find("..") != std::string::npos || id.find('/') != std::string::npos || id.find('\\') != std::string::npos) {
      report("the test id cannot name a file under Resources/TestDatas");
      continue;
    }
    if (!assets.HasResource(resource)) {
      report(fmt::format("test '{}' has no file Resources/TestDatas/{}", id, id));
      continue;
    }
    // Reached only for an id that names an existing resource.
    CheckTestFile(ReadTextAsset(resource, sink), sink);
  }
  // A file the table does not list is never offered: most likely a row was forgotten.
  for (const auto& path : engine::assets::ListResources("TestDatas")) {
    // The stem drops the extension, so a file "12.json" matches the row with ID "12".
    std::string name = path.stem().string();
    if (!listed.count(name))
      sink({std::filesystem::relative(path, engine::assets::Root()).generic_string(), "",
            fmt::format("no row of {} lists this test, so it is never offered", tableFile)});
  }
}

}  // namespace chatgame
