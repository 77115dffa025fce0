/*
 * Reads a personality test from JSON text into conclusions, results and questions, and builds the
 * digest of a player's answers. Text that is not a JSON object gives no file; below that level,
 * reading goes on past bad parts, leaving out entries that are not objects and keeping incomplete
 * ones with empty texts. The steps of a path are joined into one text, whose digest is compared
 * with the results' keys.
 */
#include "data/test_file.h"

#include "base/utils.h"
#include "data/content_json.h"

#include <fmt/format.h>

namespace chatgame {

namespace {

using nlohmann::json;

struct Reader {
  const std::string& file;
  const ContentIssueSink& sink;

  void Report(const std::string& where, std::string message) const {
    if (sink) sink({file, where, std::move(message)});
  }

  // The member's text; "" (reported) when it is missing or not a scalar.
  std::string Field(const json& record, const char* key, const std::string& where) const {
    // A JSON null counts as missing. An empty text is present and is not reported here; numbers
    // and booleans go on to be turned into text.
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) {
      Report(where, fmt::format("has no \"{}\"", key));
      return {};
    }
    if (it->is_object() || it->is_array()) {
      Report(where, fmt::format("\"{}\" is not a text", key));
      return {};
    }
    return TextOf(*it);
  }

  // The pointer returned points into `document`, so it is good only while that lives. Null means
  // the problem has been reported and the section stays empty.
  const json* Member(const json& document, const char* key, bool wantObject) const {
    auto it = document.find(key);
    if (it == document.end()) {
      Report("", fmt::format("has no \"{}\"", key));
      return nullptr;
    }
    if (wantObject ? !it->is_object() : !it->is_array()) {
      Report("", fmt::format("\"{}\" is not {}", key, wantObject ? "an object" : "a list"));
      return nullptr;
    }
    return &*it;
  }
};

}  // namespace

const GameTest::Question* TestFile::FindQuestion(std::string_view id) const {
  // With duplicate ids the first in file order wins. The pointer is into `questions` and does not
  // outlast a change to that vector.
  for (const auto& q : questions)
    if (q.id == id) return &q;
  return nullptr;
}

const GameTest::ResultData* TestFile::FindResult(std::string_view digest) const {
  for (const auto& r : results)
    if (r.key == digest) return &r;
  return nullptr;
}

const GameTest::Conclusion* TestFile::FindConclusion(std::string_view cid) const {
  auto it = conclusions.find(std::string(cid));
  return it == conclusions.end() ? nullptr : &it->second;
}

std::optional<TestFile> ParseTestFile(std::string_view text, const std::string& file, const ContentIssueSink& sink) {
  Reader read{file, sink};
  // The `false` turns parse exceptions off; bad text comes back as a discarded value instead.
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    read.Report("", "is not valid JSON");
    return std::nullopt;
  }
  if (!document.is_object()) {
    read.Report("", "is not a JSON object of \"conclusions\", \"results\" and \"questions\"");
    return std::nullopt;
  }
  // From here on a file is always returned, even when all three sections are missing.
  TestFile out;
  if (const json* conclusions = read.Member(document, "conclusions", true)) {
    for (auto& [key, value] : conclusions->items()) {
      std::string where = "conclusion " + key;
      if (!value.is_object()) {
        read.Report(where, "is not an object of \"result\" and \"desc\"; it is left out");
        continue;
      }
      // A conclusion lacking a field is still stored, with that text empty, so a lookup by its key
      // succeeds.
      out.conclusions[key] = {read.Field(value, "result", where), read.Field(value, "desc", where)};
    }
  }
  if (const json* results = read.Member(document, "results", false)) {
    for (size_t i = 0; i < results->size(); ++i) {
      const json& value = (*results)[i];
      std::string where = fmt::format("results[{}]", i);
      if (!value.is_object()) {
        read.Report(where, "is not an object of \"key\" and \"cid\"; it is left out");
        continue;
      }
      out.results.push_back({read.Field(value, "key", where), read.Field(value, "cid", where)});
    }
  }
  if (const json* questions = read.Member(document, "questions", false)) {
    for (size_t i = 0; i < questions->size(); ++i) {
      const json& value = (*questions)[i];
      std::string where = fmt::format("questions[{}]", i);
      if (!value.is_object()) {
        read.Report(where, "is not an object of \"id\", \"text\" and \"options\"; it is left out");
        continue;
      }
      GameTest::Question question;
      question.id = read.Field(value, "id", where);
      // Later reports name the question by its id, such as "question 5" in place of
      // "questions[4]"; without an id the position stays.
      if (!question.id.empty()) where = "question " + question.id;
      question.text = read.Field(value, "text", where);
      auto options = value.find("options");
      if (options == value.end() || !options->is_array()) {
        // The question is kept without options, so a qid naming it still resolves and the answer
        // walk reports it as having none.
        read.Report(where, "has no list of \"options\"");
      } else {
        for (size_t k = 0; k < options->size(); ++k) {
          const json& o = (*options)[k];
          // Counted from 1 over the file's own list, so an entry left out does not shift the
          // numbers of those after it.
          std::string at = fmt::format("{} option {}", where, k + 1);
          if (!o.is_object()) {
            read.Report(at, "is not an object; it is left out");
            continue;
          }
          GameTest::Option option;
          option.name = read.Field(o, "name", at);
          option.text = read.Field(o, "text", at);
          option.value = read.Field(o, "value", at);
          // Optional, unlike its neighbours: when it is absent, an object or a list, the field
          // keeps its default and nothing is reported.
          if (auto q = o.find("question"); q != o.end() && !q->is_object() && !q->is_array()) option.question = TextOf(*q);
          option.qid = read.Field(o, "qid", at);
          question.options.push_back(std::move(option));
        }
      }
      out.questions.push_back(std::move(question));
    }
  }
  return out;
}

// Name "A" with value "1" gives "A:1;". Stored digests depend on this exact form, so changing it
// breaks their match.
std::string AnswerPathStep(const GameTest::Option& option) { return option.name + ":" + option.value + ";"; }

std::string AnswerPathDigest(std::string_view path) {
  // Drops one closing separator: "A:1;C:3;" is hashed as "A:1;C:3", the same as when passed
  // without it. The empty test guards `back()`, which is undefined on an empty view.
  if (!path.empty() && path.back() == ';') path.remove_suffix(1);
  return Utils::CreateMD5(path);
}

}  // namespace chatgame
