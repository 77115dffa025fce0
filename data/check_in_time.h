// The stored form of the last check-in: local date and time as "2026-12-23 14:05:00",
// the same on every device and in every region.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace chatgame {

std::string FormatCheckInTime(std::time_t time);
// nullopt for anything that is not exactly that form or not a real date.
std::optional<std::time_t> ParseCheckInTime(std::string_view text);

}  // namespace chatgame
