// Times as the operator types and reads them: UTC, ISO 8601 or "so long ago".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chatgame::server {

// "2024-05-01", "2024-05-01T08:30", "2024-05-01 08:30:15" (a trailing "Z" allowed; all
// UTC), or a span back from `now`: "90s", "30m", "12h", "7d". Unix seconds; nullopt when
// the text is none of these or names no real day and time.
std::optional<int64_t> ParseSinceTime(std::string_view text, int64_t now);

// "2024-05-01T08:30:15Z".
std::string FormatUtcTime(int64_t unixSeconds);

}  // namespace chatgame::server
