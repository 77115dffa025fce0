// How the operator's text becomes a setting: JSON when it parses as JSON, else the text.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace chatgame::server {

// "1" → 1, "true" → true, "{\"a\":2}" → an object, "hello" → "hello", "\"1\"" → "1".
// A number too large for a double stays text (JSON has no infinity).
nlohmann::json ParseSettingValue(const std::string& text);

}  // namespace chatgame::server
