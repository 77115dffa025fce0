// Decoding of an application/x-www-form-urlencoded body, the way the game posts its report.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chatgame::server {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Fields in the order they came ("+" is a space, "%XX" a byte; a part without "=" is a
// field with an empty value; empty parts are skipped). Nullopt on a broken "%" escape.
// The decoded bytes are not checked here: the caller decides what text it accepts.
std::optional<FormFields> DecodeFormBody(std::string_view body);

}  // namespace chatgame::server
