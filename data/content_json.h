// Reading authored JSON records: the text form of a value, strict decimal integers,
// enumerations by name or number, and a record reader that reports each bad field.
#pragma once

#include "data/content_issue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

// A string as it is, an integer in decimal, true/false, "" for null; other numbers,
// arrays and objects as compact JSON.
std::string TextOf(const nlohmann::json& value);
// An optional '-' and decimal digits that fit 32 bits, nothing else.
std::optional<int> ParseDecimalInt(std::string_view text);
// A JSON integer, or a text that ParseDecimalInt reads.
std::optional<int> IntOf(const nlohmann::json& value);
// The first run of ASCII digits as a number, or nullopt (none, or beyond 32 bits).
std::optional<int> FirstNumberIn(std::string_view text);
// The deepest nesting of objects and arrays in JSON text (brackets inside strings do not
// count), found without parsing; stops counting once past `limit`. Outside text (downloads,
// the developer bundle) is checked with it before it is parsed or printed, both of which
// recurse.
int JsonNestingDepth(std::string_view text, int limit);

template <size_t N>
std::optional<int> EnumIndexOf(const nlohmann::json& value, const std::array<const char*, N>& names) {
  if (value.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (value.get_ref<const std::string&>() == names[i]) return int(i);
  } else if (value.is_number_integer()) {
    long long n = value.get<long long>();
    if (n >= 0 && n < (long long)N) return int(n);
  }
  return std::nullopt;
}

// Reads the fields of one authored record. A missing optional field keeps its default; a
// field of the wrong type is reported and keeps its default; a missing or bad required
// field is reported and makes ok() false, so the caller skips the record.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& record, std::string file, std::string where, const ContentIssueSink& sink);

  bool isObject() const { return m_Record.is_object(); }
  bool ok() const { return m_Ok; }
  void Report(const std::string& message) const;
  // Reports every key not in `known`.
  void CheckKeys(const std::set<std::string>& known) const;

  void Text(const char* key, std::string& out, bool required = false);
  void Int(const char* key, int& out, bool required = false);
  void Bool(const char* key, bool& out);
  void IntList(const char* key, std::vector<int>& out);
  void TextList(const char* key, std::vector<std::string>& out);
  template <class E, size_t N>
  void Enum(const char* key, const std::array<const char*, N>& names, E& out, bool required = false) {
    const nlohmann::json* v = Find(key, required);
    if (!v) return;
    if (auto index = EnumIndexOf(*v, names)) out = E(*index);
    else Bad(key, "one of " + joined(names.data(), N), required);
  }
  const nlohmann::json* Find(const char* key, bool required);

 private:
  void Bad(const char* key, const std::string& expected, bool required);
  static std::string joined(const char* const* names, size_t count);

  const nlohmann::json& m_Record;
  std::string m_File;
  std::string m_Where;
  const ContentIssueSink& m_Sink;
  bool m_Ok = true;
};

}  // namespace chatgame
