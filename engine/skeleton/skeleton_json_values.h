// Small readers shared by the skeleton and animation parts of the file loader: numbers
// with defaults and colours, each logging what is wrong and where.
#pragma once

#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine::skeleton_json {

using Json = nlohmann::ordered_json;

// `object[key]` as a number; absent → `fallback`; anything else → an error line naming
// `file` and `item`, and `fallback`.
float Number(const Json& object, const char* key, float fallback, std::string_view file, std::string_view item);
// "#RRGGBB" or "#RRGGBBAA" ('#' optional).
std::optional<Color> ParseColor(const Json& value);
// `object[key]` as a colour; absent → `fallback`; bad → an error line and `fallback`.
Color ColorField(const Json& object, const char* key, Color fallback, std::string_view file, std::string_view item);
// `object[key]` as a string, or "" when absent or not a string.
std::string Text(const Json& object, const char* key);

}  // namespace engine::skeleton_json
