/*
 * Checks the encoding of a script and cuts it into numbered, trimmed lines, and holds the text
 * helpers the parser builds on. SplitScriptLines() validates each line before trimming it, so the
 * views it returns hold whole UTF-8 characters. It stops at the first encoding fault and leaves
 * the lines gathered so far beside the fatal message, so `fatal` has to be looked at before
 * `lines`. The returned lines point into the input bytes, which must outlive them.
 */
#include "tools/chat_script/script_text.h"

#include <fmt/format.h>

namespace chat_script {

namespace {

// Length of the valid UTF-8 sequence at `s[i]`, or 0 (overlong forms, surrogates and
// code points past U+10FFFF are invalid too).
size_t sequenceLength(std::string_view s, size_t i) {
  // Reads 0 past the end, which is no continuation byte, so a sequence cut off at the end of a
  // line is invalid.
  auto byte = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
  unsigned c = byte(0);
  auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    // The second byte's range settles these cases: E0 80 80 would be an overlong form, ED A0 80 is
    // the surrogate U+D800 and F4 90 80 80 would be U+110000.
    if (c == 0xE0 && byte(1) < 0xA0) return 0;
    if (c == 0xED && byte(1) > 0x9F) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && byte(1) < 0x90) return 0;
    if (c == 0xF4 && byte(1) > 0x8F) return 0;
    return 4;
  }
  return 0;
}

bool startsWithBlank(std::string_view t, size_t& len) {
  if (!t.empty() && (t[0] == ' ' || t[0] == '\t')) return len = 1, true;
  // U+3000 ideographic space, U+FEFF (a stray byte-order mark, e.g. from joined files)
  if (t.substr(0, 3) == "\xE3\x80\x80" || t.substr(0, 3) == "\xEF\xBB\xBF") return len = 3, true;
  return false;
}

bool endsWithBlank(std::string_view t, size_t& len) {
  if (!t.empty() && (t.back() == ' ' || t.back() == '\t')) return len = 1, true;
  if (t.size() >= 3 && (t.substr(t.size() - 3) == "\xE3\x80\x80" || t.substr(t.size() - 3) == "\xEF\xBB\xBF"))
    return len = 3, true;
  return false;
}

}  // namespace

std::string_view TrimBlanks(std::string_view t) {
  size_t len = 0;
  while (startsWithBlank(t, len)) t.remove_prefix(len);
  while (endsWithBlank(t, len)) t.remove_suffix(len);
  return t;
}

SplitLines SplitScriptLines(std::string_view bytes, const std::string& file) {
  SplitLines out;
  auto fatal = [&](int line, std::string message) { out.fatal = Diagnostic{file, line, std::move(message)}; };
  if (bytes.size() > kMaxScriptBytes) {
    fatal(1, fmt::format("the script is {:.1f} MB; a script may be at most {} MB", double(bytes.size()) / (1024 * 1024),
                         kMaxScriptBytes / (1024 * 1024)));
    return out;
  }
  // Tested before the UTF-8 check, which would refuse these bytes too, but with a less helpful
  // message.
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    fatal(1, "the script is UTF-16 text; save it as UTF-8");
    return out;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int number = 0;
  size_t start = 0;
  // "<=" lets empty input and the empty piece after a final LF count as a line; the break below
  // ends the loop there.
  while (start <= bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // Blank lines are counted although they are not kept, so messages match the numbers an editor
    // shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (size_t i = 0; i < line.size();) {
      // Needs its own test, since NUL is a valid one-byte sequence to sequenceLength().
      if (line[i] == '\0') {
        fatal(number, "the script holds NUL bytes (UTF-16?); save it as UTF-8");
        return out;
      }
      size_t n = sequenceLength(line, i);
      if (n == 0) {
        fatal(number, "not valid UTF-8 text; save the script as UTF-8 (GBK and other encodings are not read)");
        return out;
      }
      i += n;
    }
    std::string_view text = TrimBlanks(line);
    if (!text.empty()) out.lines.push_back({number, text});
    if (end == bytes.size()) break;
    start = end + 1;
  }
  return out;
}

std::string Unescape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // Each pair is consumed together, so "\\n" gives a backslash and an n, not a line break. A
    // lone backslash at the very end is kept.
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      char next = raw[i + 1];
      if (next == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (next == '\\' || next == '-') {
        out += next;
        ++i;
        continue;
      }
    }
    out += raw[i];
  }
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') out += "\\n";
    else if (c == '\\') out += "\\\\";
    else if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') out += "\\-";
    else out += c;
  }
  return out;
}

// Returns the first problem found. An empty text has none, so callers that need text must test for
// that themselves.
std::string TextProblem(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') return "a tab inside the text; use spaces";
    if (c == '\n') continue;  // a line break written as \n
    if (c < 0x20 || c == 0x7F) return fmt::format("a control character (U+{:04X}) inside the text", c);
    // C1 controls: U+0080..U+009F are C2 80..C2 9F
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return fmt::format("a control character (U+{:04X}) inside the text", static_cast<unsigned char>(text[i + 1]));
  }
  return {};
}

size_t CharacterCount(std::string_view text) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are not counted: "图片：" is 9 bytes but 3 characters.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace chat_script
