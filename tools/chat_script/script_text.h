// The raw side of a script: bytes to lines (encoding, byte-order mark, line ends,
// whitespace), and the escapes inside a text.
//
// Rules: UTF-8 only (a leading byte-order mark is skipped; UTF-16, NUL bytes and invalid
// UTF-8 stop the compile with the line named). Lines end at LF, an optional CR before it
// is dropped. Spaces, tabs and ideographic spaces at either end of a line only indent
// and never change the meaning, so tabs and spaces may be mixed freely; inside a text a
// tab or another control character is an error.
#pragma once

#include "tools/chat_script/diagnostic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chat_script {

// Longer scripts are refused outright: a long chat is a few kilobytes.
inline constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

struct SourceLine {
  int number = 0;
  std::string_view text;  // trimmed; points into the caller's buffer
};

struct SplitLines {
  std::vector<SourceLine> lines;  // blank lines left out
  std::optional<Diagnostic> fatal;
};

SplitLines SplitScriptLines(std::string_view bytes, const std::string& file);

std::string_view TrimBlanks(std::string_view text);

// "\n" → line break, "\\" → "\", "\-" → "-" (so "\->" is an arrow that jumps nowhere);
// any other backslash stays as written.
std::string Unescape(std::string_view raw);
// The inverse, for the converter: texts written back so that Unescape gives them again.
std::string Escape(std::string_view text);

// Why a text cannot stand in a bubble or on a button, or empty when it can.
std::string TextProblem(std::string_view text);

// Characters of a UTF-8 text (code points).
size_t CharacterCount(std::string_view text);

}  // namespace chat_script
