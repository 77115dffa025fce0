// Checks and cuts for text that comes from outside: request fields, paths, operator input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace chatgame::server {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut sequence.
bool IsValidUtf8(std::string_view text);

// A value fit for one log line: control bytes and bytes that are not UTF-8 escaped as
// \xNN, quotes and backslashes escaped, and what follows the first `maxBytes` or so
// replaced by "…(+N bytes)". Never splits a UTF-8 sequence.
std::string CutForLog(std::string_view text, size_t maxBytes = 80);

}  // namespace chatgame::server
