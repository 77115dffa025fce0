// The analytics JSON writer (our exact escaping) and reader (nlohmann underneath).
#include "sdk/json_object.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace chatgame {
namespace {

using Json = nlohmann::ordered_json;

// Writes JSON text by hand and reads it through nlohmann. On the way out WriteValue walks the
// value recursively and WriteString decodes each string from UTF-8, handing one code point at a
// time to WriteCodePoint, so the text is printable ASCII throughout. The dictionary overload skips
// WriteValue and uses WriteString directly. Reading and writing share the kMaxDepth limit, and
// failures in either end as a logged null, not as an exception for bad JSON.
constexpr char32_t kReplacement = 0xFFFD;

void WriteHex4(std::string& out, unsigned unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  // Takes four bits at a time from the top: 0x4e2d gives 4, e, 2, d. Bits above the lowest 16
  // would be lost, so larger code points must be split first.
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void WriteCodePoint(std::string& out, char32_t cp) {
  switch (cp) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (cp >= 32 && cp <= 126) {
    out += static_cast<char>(cp);
  } else if (cp > 0xFFFF) {
    char32_t v = cp - 0x10000;
    WriteHex4(out, 0xD800 + (v >> 10));
    WriteHex4(out, 0xDC00 + (v & 0x3FF));
  } else {
    WriteHex4(out, cp);
  }
}

// Decodes UTF-8 as it goes; each broken sequence (its longest valid start) becomes U+FFFD.
void WriteString(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      WriteCodePoint(out, lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the first continuation byte
    // 0xC0 and 0xC1 could only start overlong forms. They fall to the last branch, with stray
    // continuation bytes and leads above 0xF4, and cost one replacement per byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      WriteCodePoint(out, kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool complete = true;
    for (int k = 1; k < length; ++k, ++j) {
      if (j >= n) { complete = false; break; }
      auto c = static_cast<unsigned char>(text[j]);
      if (c < low || c > high) { complete = false; break; }
      // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
      cp = (cp << 6) | (c & 0x3F);
      // The narrowed range holds for the first continuation byte only; later ones may be anything
      // from 0x80 to 0xBF.
      low = 0x80, high = 0xBF;
    }
    WriteCodePoint(out, complete ? cp : kReplacement);
    // For E4 B8 41 the loop stops at index 2, so one U+FFFD is written and 0x41 is then read as a
    // plain "A".
    i = j;  // a byte that broke the sequence starts the next one
  }
  out += '"';
}

void WriteValue(std::string& out, const Json& value, int depth) {
  // The outermost value has depth 0, so depth 256 is still written and 257 becomes null. Only that
  // value is replaced; the text around it stays valid JSON.
  if (depth > JSONObject::kMaxDepth) {
    engine::log::Error("JSONObject: value nests deeper than {} levels; written as null", JSONObject::kMaxDepth);
    out += "null";
    return;
  }
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        WriteString(out, key);
        out += ':';
        WriteValue(out, item, depth + 1);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, item, depth + 1);
      }
      out += ']';
      return;
    }
    case Json::value_t::string: WriteString(out, value.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: out += value.dump(); return;  // NaN and infinities read as null
    default: out += "null"; return;
  }
}

}  // namespace

std::string JSONObject::Serializer::Serialize(const Json& value) {
  std::string out;
  WriteValue(out, value, 0);
  return out;
}

Json JSONObject::Parser::Parse(std::string_view text) {
  bool tooDeep = false;
  Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) tooDeep = true;
    // Returning false makes nlohmann discard the element but not stop, so a syntax error further
    // on still ends in the catch below.
    return !tooDeep;
  };
  try {
    Json value = Json::parse(text.begin(), text.end(), limit);
    // The flag decides, because a value with its refused parts dropped would otherwise pass for
    // the whole document.
    if (!tooDeep) return value;
    engine::log::Error("JSONObject: text nests deeper than {} levels; read as null", kMaxDepth);
  } catch (const Json::exception& e) {
    engine::log::Error("JSONObject: cannot read JSON text: {}", e.what());
  }
  return nullptr;
}

// std::map iterates in key order, so equal dictionaries give identical text. Values are always
// quoted, as in {"level":"3"}, and an empty map gives {}.
std::string JSONObject::Serialize(const std::map<std::string, std::string>& dictionary) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : dictionary) {
    if (!first) out += ',';
    first = false;
    WriteString(out, key);
    out += ':';
    WriteString(out, value);
  }
  out += '}';
  return out;
}

std::string JSONObject::Serialize(const Json& value) { return Serializer::Serialize(value); }

Json JSONObject::Deserialize(std::string_view text) { return Parser::Parse(text); }

}  // namespace chatgame
