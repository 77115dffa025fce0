/*
 * Converts single JSON values to text or integers, and reads whole records field by field through
 * RecordReader. The typed readers call Find first, which deals with missing and null fields, and
 * leave their output untouched when the value has the wrong type. Messages go to the sink with the
 * record's file and position. A required field that fails clears m_Ok and nothing sets it back, so
 * one look at ok() after all reads is enough.
 */
#include <algorithm>
#include "data/content_json.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>

namespace chatgame {

using nlohmann::json;

std::string TextOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  // The replace handler substitutes invalid UTF-8; the default one would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<int> ParseDecimalInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  size_t digits = text[0] == '-' ? 1 : 0;
  if (digits == text.size()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with end short of
  // the text. Overflow comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> IntOf(const json& value) {
  if (value.is_number_integer()) {
    long long n = value.get<long long>();
    if (n < INT_MIN || n > INT_MAX) return std::nullopt;
    return int(n);
  }
  // A number may be written as 7 or "7" here; RecordReader::Int tests for a JSON number first and
  // so takes only the former.
  if (value.is_string()) return ParseDecimalInt(value.get_ref<const std::string&>());
  return std::nullopt;
}

int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // A backslash shields just the next character, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
      // Depth grows by one at a time, so text past a limit of 0 or more returns limit + 1.
      if (deepest > limit) return deepest;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// "level_12_b3" gives 12. Signs are not read, and when the first run overflows no later run is
// tried.
std::optional<int> FirstNumberIn(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !(text[begin] >= '0' && text[begin] <= '9')) ++begin;
  size_t end = begin;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (begin == end) return std::nullopt;
  int value = 0;
  auto [ptr, error] = std::from_chars(text.data() + begin, text.data() + end, value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// The record and the sink are kept by reference and must outlive the reader.
RecordReader::RecordReader(const json& record, std::string file, std::string where, const ContentIssueSink& sink)
    : m_Record(record), m_File(std::move(file)), m_Where(std::move(where)), m_Sink(sink) {
  // After this, Find returns null without a report, so a record that is not an object yields one
  // message instead of one per field.
  if (!m_Record.is_object()) {
    Report("is not an object; it is skipped");
    m_Ok = false;
  }
}

void RecordReader::Report(const std::string& message) const { m_Sink({m_File, m_Where, message}); }

void RecordReader::CheckKeys(const std::set<std::string>& known) const {
  if (!isObject()) return;
  for (auto& [key, value] : m_Record.items())
    if (!known.count(key)) Report(fmt::format("unknown field '{}' (ignored)", key));
}

const json* RecordReader::Find(const char* key, bool required) {
  if (!isObject()) return nullptr;
  auto it = m_Record.find(key);
  if (it == m_Record.end() || it->is_null()) {
    if (required) {
      Report(fmt::format("has no '{}'; it is skipped", key));
      m_Ok = false;
    }
    return nullptr;
  }
  return &*it;
}

void RecordReader::Bad(const char* key, const std::string& expected, bool required) {
  // at() throws for a missing key, so call this only after Find has returned a value.
  const json* v = &m_Record.at(key);
  if (required) {
    Report(fmt::format("'{}' must be {}, not {}; it is skipped", key, expected, v->dump()));
    m_Ok = false;
  } else {
    Report(fmt::format("'{}' must be {}, not {}; the default is used", key, expected, v->dump()));
  }
}

std::string RecordReader::joined(const char* const* names, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += (i ? "|" : "") + std::string(names[i]);
  return out;
}

void RecordReader::Text(const char* key, std::string& out, bool required) {
  const json* v = Find(key, required);
  if (!v) return;
  // An optional field may be set to "", which replaces its default; a required one may not.
  if (v->is_string() && !(required && v->get_ref<const std::string&>().empty())) out = v->get<std::string>();
  else Bad(key, required ? "a text that is not empty" : "a text", required);
}

void RecordReader::Int(const char* key, int& out, bool required) {
  const json* v = Find(key, required);
  if (!v) return;
  if (v->is_number_integer() && IntOf(*v)) out = *IntOf(*v);
  else Bad(key, "a 32-bit integer", required);
}

void RecordReader::Bool(const char* key, bool& out) {
  const json* v = Find(key, false);
  if (!v) return;
  if (v->is_boolean()) out = v->get<bool>();
  else Bad(key, "true or false", false);
}

void RecordReader::IntList(const char* key, std::vector<int>& out) {
  const json* v = Find(key, false);
  if (!v) return;
  if (!v->is_array()) return Bad(key, "a list of integers", false);
  for (size_t i = 0; i < v->size(); ++i) {
    const json& e = (*v)[i];
    // Good entries are appended to what out already holds: [1, "x", 3] adds 1 and 3 and reports
    // entry 2, counted from 1.
    if (e.is_number_integer() && IntOf(e)) out.push_back(*IntOf(e));
    else Report(fmt::format("'{}' entry {} is not an integer: {}; it is skipped", key, i + 1, e.dump()));
  }
}

void RecordReader::TextList(const char* key, std::vector<std::string>& out) {
  const json* v = Find(key, false);
  if (!v) return;
  if (!v->is_array()) return Bad(key, "a list of texts", false);
  for (size_t i = 0; i < v->size(); ++i) {
    const json& e = (*v)[i];
    if (e.is_string()) out.push_back(e.get<std::string>());
    else Report(fmt::format("'{}' entry {} is not a text: {}; it is skipped", key, i + 1, e.dump()));
  }
}

}  // namespace chatgame
