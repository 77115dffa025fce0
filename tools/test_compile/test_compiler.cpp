/*
 * Turns a JSON description of a personality test into the data file that maps each answer path to
 * a conclusion. Compiler::Run parses the text, reads conclusions before questions so that leans
 * can be resolved to indexes, then walks the finished question graph and lets Conclude judge each
 * path. Problems are collected in one error list instead of stopping at the first, and output is
 * built only if that list is still empty after the walk. CompileTest wraps one such run, and
 * RunTestCompileTool repeats it for each source on the command line, reading and writing the
 * files.
 */
#include "tools/test_compile/test_compiler.h"

#include "data/test_answer_walk.h"
#include "data/test_file.h"
#include "tools/chat_script/script_files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

namespace test_compile {

namespace {

using nlohmann::ordered_json;
using chatgame::AnswerPath;
using chatgame::AnswerWalkProblem;
namespace GameTest = chatgame::GameTest;

constexpr size_t kMaxSourceBytes = 4u << 20;
// Indexed by option position, so it needs at least chatgame::kMaxOptions entries; longer option
// lists are rejected before the lookup.
const char* const kNames[] = {"A", "B", "C", "D"};

// The state of one compilation, used for a single Run. It holds the source name by reference, so
// that string must outlive it, and CompileTest fills the members by position, so their order
// matters.
struct Compiler {
  const std::string& source;
  TestCompileResult out;
  std::vector<std::string> conclusionKeys;  // in source order
  chatgame::TestFile file;
  // The keys point into file.questions, so neither the questions nor their options may be added,
  // moved or copied elsewhere once this is filled.
  std::map<const GameTest::Option*, std::vector<size_t>> leans;  // option → conclusion indexes

  void Error(const std::string& where, const std::string& message) {
    out.errors.push_back(where.empty() ? fmt::format("{}: {}", source, message)
                                       : fmt::format("{}: {}: {}", source, where, message));
  }

  // Gives null both for a missing key and for a value that is not a string. The pointer refers
  // into the JSON object and is valid only as long as that lives.
  static const std::string* Text(const ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
  }

  void UnknownKeys(const ordered_json& object, const std::set<std::string>& known, const std::string& where) {
    for (auto& [key, value] : object.items())
      if (!known.count(key)) Error(where, fmt::format("unknown key \"{}\"", key));
  }

  std::optional<size_t> ConclusionIndex(const std::string& key) const {
    for (size_t i = 0; i < conclusionKeys.size(); ++i)
      if (conclusionKeys[i] == key) return i;
    return std::nullopt;
  }

  // Returns false only when the whole section is unusable. Faults in single entries are recorded
  // and reading goes on, so one run can report many of them; Run therefore checks the error list
  // as well.
  bool ReadConclusions(const ordered_json& document, ordered_json& conclusionsOut) {
    auto it = document.find("conclusions");
    if (it == document.end() || !it->is_object() || it->empty()) {
      Error("", "needs \"conclusions\": an object of conclusion key → {\"result\", \"desc\"}");
      return false;
    }
    for (auto& [key, value] : it->items()) {
      std::string where = "conclusion " + key;
      const std::string* result = value.is_object() ? Text(value, "result") : nullptr;
      const std::string* desc = value.is_object() ? Text(value, "desc") : nullptr;
      if (!result || result->empty()) Error(where, "needs a title (\"result\")");
      if (!desc || desc->empty()) Error(where, "needs a text (\"desc\")");
      if (value.is_object()) UnknownKeys(value, {"result", "desc"}, where);
      // The key is registered even when its entry has faults, so that leans to it do not raise a
      // second, misleading error.
      conclusionKeys.push_back(key);
      file.conclusions[key] = {result ? *result : "", desc ? *desc : ""};
      conclusionsOut[key] = {{"result", result ? *result : ""}, {"desc", desc ? *desc : ""}};
    }
    return true;
  }

  // Works in two passes over the list, and like ReadConclusions returns true even when single
  // entries had errors.
  bool ReadQuestions(const ordered_json& document) {
    auto it = document.find("questions");
    if (it == document.end() || !it->is_array() || it->empty()) {
      Error("", "needs \"questions\": a list, the first asked first");
      return false;
    }
    std::set<std::string> ids;
    for (size_t i = 0; i < it->size(); ++i) {
      const ordered_json& q = (*it)[i];
      std::string where = fmt::format("questions[{}]", i);
      if (!q.is_object()) {
        Error(where, "is not an object of \"id\", \"text\" and \"options\"");
        continue;
      }
      UnknownKeys(q, {"id", "text", "options"}, where);
      GameTest::Question question;
      const std::string* id = Text(q, "id");
      // The reserved id marks the end of a run in an option's qid, so no question may carry it.
      if (!id || id->empty() || *id == chatgame::kLastQuestion) Error(where, "needs an \"id\" (a text, not \"0\")");
      else if (!ids.insert(*id).second) Error(where, fmt::format("id \"{}\" is used twice", *id));
      question.id = id ? *id : "";
      // From here on errors name the question by its id, which is easier to find in the source
      // than its position.
      if (id && !id->empty()) where = "question " + *id;
      const std::string* text = Text(q, "text");
      if (!text || text->empty()) Error(where, "needs a \"text\"");
      question.text = text ? *text : "";
      file.questions.push_back(std::move(question));
    }
    // Options second, once every question (and its place in memory) is known.
    for (size_t i = 0; i < it->size() && i < file.questions.size(); ++i) {
      const ordered_json& q = (*it)[i];
      GameTest::Question& question = file.questions[i];
      std::string where = question.id.empty() ? fmt::format("questions[{}]", i) : "question " + question.id;
      auto options = q.find("options");
      if (options == q.end() || !options->is_array() || options->empty() || options->size() > chatgame::kMaxOptions) {
        Error(where, fmt::format("needs \"options\": a list of 1 to {} answers", chatgame::kMaxOptions));
        continue;
      }
      for (size_t k = 0; k < options->size(); ++k) {
        const ordered_json& o = (*options)[k];
        std::string at = fmt::format("{} option {}", where, kNames[k]);
        GameTest::Option option;
        option.name = kNames[k];
        // Counts from 1, so option C has the value "3".
        option.value = std::to_string(k + 1);
        option.question = question.id;
        // The default for an answer without \"next\": it ends the run.
        option.qid = std::string(chatgame::kLastQuestion);
        if (!o.is_object()) {
          Error(at, "is not an object of \"text\", \"next\" and \"leans\"");
        } else {
          UnknownKeys(o, {"text", "next", "leans"}, at);
          const std::string* text = Text(o, "text");
          if (!text || text->empty()) Error(at, "needs a \"text\"");
          option.text = text ? *text : "";
          if (auto next = o.find("next"); next != o.end()) {
            if (!next->is_string()) Error(at, "\"next\" is the id of a question (a text)");
            else option.qid = next->get<std::string>();
          }
        }
        question.options.push_back(std::move(option));
      }
      // Leans are keyed by the option's address: only now are the options in place.
      for (size_t k = 0; k < options->size(); ++k) {
        const ordered_json& o = (*options)[k];
        if (!o.is_object()) continue;
        std::string at = fmt::format("{} option {}", where, kNames[k]);
        // The lookup creates an empty entry, so a neutral answer is present with no votes.
        std::vector<size_t>& spoken = leans[&question.options[k]];
        auto l = o.find("leans");
        if (l == o.end()) continue;  // a neutral answer
        // A single key is wrapped in a list, so "cat" and ["cat"] are read alike by the loop
        // below.
        ordered_json list = l->is_string() ? ordered_json::array({*l}) : *l;
        if (!list.is_array()) {
          Error(at, "\"leans\" is a conclusion key or a list of them");
          continue;
        }
        // Repeats are kept: a key listed twice gives its conclusion two votes from this one
        // answer.
        for (const auto& key : list) {
          std::optional<size_t> index = key.is_string() ? ConclusionIndex(key.get<std::string>()) : std::nullopt;
          if (!index) Error(at, fmt::format("leans to {}, which is not a conclusion", key.dump()));
          else spoken.push_back(*index);
        }
      }
    }
    return true;
  }

  // The conclusion a path's answers speak for most; a tie goes to the one spoken for last.
  std::optional<size_t> Conclude(const AnswerPath& path) {
    // For answers leaning to cat, dog, dog, cat the votes are 2 and 2, and the search from the end
    // meets cat first, so cat wins. If the last answer leans to both, the one listed first in its
    // leans wins.
    std::vector<size_t> votes(conclusionKeys.size(), 0);
    for (const GameTest::Option* option : path.options)
      for (size_t c : leans[option]) ++votes[c];
    size_t best = 0;
    for (size_t v : votes) best = std::max(best, v);
    // Without this check, a path of neutral answers would have no winner but a best count of zero.
    if (best == 0) return std::nullopt;
    for (auto it = path.options.rbegin(); it != path.options.rend(); ++it)
      for (size_t c : leans[*it])
        if (votes[c] == best) return c;
    return std::nullopt;
  }

  void Run(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is reported like
    // any other wrong document.
    ordered_json document = ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
      Error("", "is not a JSON object of \"conclusions\" and \"questions\"");
      return;
    }
    UnknownKeys(document, {"conclusions", "questions"}, "");
    ordered_json conclusions = ordered_json::object();
    // Must come before ReadQuestions, which looks up leans among the conclusion keys. Both run
    // before the check below, so errors from either section appear together.
    bool haveConclusions = ReadConclusions(document, conclusions);
    bool haveQuestions = ReadQuestions(document);
    // The walk needs complete questions and resolved leans, so any error so far ends the run here.
    if (!haveConclusions || !haveQuestions || !out.errors.empty()) return;

    ordered_json results = ordered_json::array();
    std::vector<size_t> reached(conclusionKeys.size(), 0);
    size_t silent = 0;
    chatgame::AnswerWalkSummary walk = chatgame::WalkAnswerPaths(
        file,
        [&](const AnswerPath& path) {
          std::optional<size_t> c = Conclude(path);
          if (!c) {
            // Only the first five such paths are reported, since one neutral branch can produce a
            // great many. That is still enough to make the compilation fail.
            if (++silent <= 5)
              Error("path " + path.text.substr(0, path.text.size() - 1), "no answer on it leans to any conclusion");
            return;
          }
          ++reached[*c];
          results.push_back({{"key", chatgame::AnswerPathDigest(path.text)}, {"cid", conclusionKeys[*c]}});
        },
        [&](const AnswerWalkProblem& problem) {
          // Keeps the part of the id before the first slash; an id without one stays whole,
          // because find then returns npos.
          std::string where = problem.questionId.empty() ? "" : "question " + problem.questionId.substr(0, problem.questionId.find('/'));
          Error(where, problem.message);
        });
    // These checks need the finished walk: only then is it known what no path touched.
    for (const std::string& id : walk.unreachedQuestions) Error("question " + id, "no answer leads to this question");
    // With no paths at all, every conclusion would count as unreached, so the check is skipped and
    // the walk's own errors stand alone.
    for (size_t c = 0; c < conclusionKeys.size(); ++c)
      if (walk.paths && !reached[c]) Error("conclusion " + conclusionKeys[c], "no answer path ends in it");
    if (!out.errors.empty()) return;

    ordered_json questions = ordered_json::array();
    for (const GameTest::Question& q : file.questions) {
      ordered_json options = ordered_json::array();
      for (const GameTest::Option& o : q.options)
        options.push_back({{"name", o.name}, {"text", o.text}, {"value", o.value}, {"question", o.question}, {"qid", o.qid}});
      questions.push_back({{"id", q.id}, {"text", q.text}, {"options", std::move(options)}});
    }
    // One result a line: the table runs to thousands of lines, and stays easy to grep.
    std::string resultLines;
    // The comma goes before each row except the first, so the list ends without a trailing one,
    // which JSON forbids.
    for (size_t i = 0; i < results.size(); ++i) resultLines += (i ? ",\n  " : "\n  ") + results[i].dump();
    // Assembled by hand because the sections differ in layout: conclusions on one line, results
    // one per row, questions indented by one space.
    out.dataFile = "{\n \"conclusions\": " + conclusions.dump() + ",\n \"results\": [" + resultLines + "\n ],\n \"questions\": " +
                   questions.dump(1) + "\n}\n";
    out.paths = walk.paths;
    out.shortestRun = walk.shortestRun;
    out.longestRun = walk.longestRun;
    std::string shares;
    for (size_t c = 0; c < conclusionKeys.size(); ++c) {
      out.pathsPerConclusion[conclusionKeys[c]] = reached[c];
      shares += fmt::format("{}{} {}", c ? ", " : "", conclusionKeys[c], reached[c]);
    }
    out.summary = fmt::format("{}: {} answer paths, {}-{} questions a run; {}", source, walk.paths, walk.shortestRun,
                              walk.longestRun, shares);
  }
};

}  // namespace

TestCompileResult CompileTest(std::string_view source, const std::string& sourceName) {
  // The braces follow the member order of Compiler; the name is bound by reference, which holds
  // because the object does not outlive this call.
  Compiler compiler{sourceName, {}, {}, {}, {}};
  compiler.Run(source);
  // Upholds the promise that a result with errors carries no data.
  if (!compiler.out.errors.empty()) compiler.out.dataFile.clear();
  // The explicit move is needed: a member of a local object is not moved implicitly on return, and
  // the results table can be large.
  return std::move(compiler.out);
}

int RunTestCompileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> outDir;
  bool summary = false;
  bool usage = false;
  std::vector<std::string> sources;
  // An --out-dir in last place has no value to take, so it falls through to the dash test and
  // brings up the usage text.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--summary") summary = true;
    else if (args[i] == "--out-dir" && i + 1 < args.size()) outDir = args[++i];
    else if (!args[i].empty() && args[i][0] == '-') usage = true;
    else sources.push_back(args[i]);
  }
  if (usage || sources.empty()) {
    err << "usage: chatgame-test-compile [--summary] [--out-dir DIR] SOURCE...\n"
           "Compiles personality tests (assets/Tests/<id>.json) into the game's data files\n"
           "(DIR/<id>.json); without --out-dir only checks them.\n";
    return 2;
  }
  // Once set to 1 it stays so: a source that fails is skipped, and the remaining ones are still
  // compiled and written.
  int status = 0;
  for (const std::string& source : sources) {
    chat_script::ReadFile read = chat_script::ReadWholeFile(source, kMaxSourceBytes);
    if (!read.ok) {
      err << source << ": " << read.error << "\n";
      status = 1;
      continue;
    }
    TestCompileResult result = CompileTest(read.bytes, source);
    for (const std::string& e : result.errors) err << e << "\n";
    if (!result.errors.empty()) {
      status = 1;
      continue;
    }
    if (summary) out << result.summary << "\n";
    // Without a directory the work ends here, after the checks and the optional summary.
    if (!outDir) continue;
    // Only the file name is kept, so sources from different directories all land directly in the
    // output directory.
    std::filesystem::path target = *outDir / std::filesystem::path(source).filename();
    target.replace_extension(".json");
    if (std::string failure = chat_script::WriteFileAtomically(target, result.dataFile); !failure.empty()) {
      err << failure << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace test_compile
