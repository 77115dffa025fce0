// Compact JSON text for analytics attributes: non-ASCII written as \u escapes (中 -> \u4e2d,
// characters beyond U+FFFF as a surrogate pair), and a reader for the same syntax.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace chatgame {

class JSONObject {
 public:
  JSONObject() = delete;

  // Nesting deeper than this is refused on reading and written as null.
  static constexpr int kMaxDepth = 256;

  class Serializer {
   public:
    // Objects and arrays compact, strings escaped, null/true/false in lower case. String
    // bytes are read as UTF-8; a broken sequence is written as \ufffd.
    static std::string Serialize(const nlohmann::ordered_json& value);
  };

  class Parser {
   public:
    // The value of `text`; null, with an error logged, when it is not JSON or nests too deep.
    static nlohmann::ordered_json Parse(std::string_view text);
  };

  static std::string Serialize(const std::map<std::string, std::string>& dictionary);
  static std::string Serialize(const nlohmann::ordered_json& value);
  static nlohmann::ordered_json Deserialize(std::string_view text);
};

}  // namespace chatgame
