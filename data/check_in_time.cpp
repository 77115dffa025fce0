/*
 * Turns a check-in moment into fixed-width local text and back. The parser checks the shape
 * character by character first, so reading the numbers needs no error handling; ranges come next,
 * and mktime has the last word on whether the date exists.
 */
#include "data/check_in_time.h"

#include <cstdio>

namespace chatgame {

std::string FormatCheckInTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char buffer[80];  // room for six ints at their widest, so nothing is ever cut
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

std::optional<std::time_t> ParseCheckInTime(std::string_view text) {
  // Exactly "YYYY-MM-DD HH:MM:SS".
  static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&](size_t at, size_t length) {
    int n = 0;
    for (size_t i = at; i < at + length; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  std::tm local{};
  // tm counts years from 1900 and months from 0: "2026-12" becomes 126 and 11.
  local.tm_year = number(0, 4) - 1900;
  local.tm_mon = number(5, 2) - 1;
  local.tm_mday = number(8, 2);
  local.tm_hour = number(11, 2);
  local.tm_min = number(14, 2);
  local.tm_sec = number(17, 2);
  // Lets mktime decide whether daylight saving applied at that local time.
  local.tm_isdst = -1;
  if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
      local.tm_min > 59 || local.tm_sec > 60)
    return std::nullopt;
  // mktime rewrites its argument, so the fields as read stay in local for the comparison below.
  std::tm normalised = local;
  std::time_t time = std::mktime(&normalised);
  if (time == std::time_t(-1)) return std::nullopt;
  // mktime moves a 31 April to 1 May: such a date was never written by us.
  if (normalised.tm_mday != local.tm_mday || normalised.tm_mon != local.tm_mon) return std::nullopt;
  return time;
}

}  // namespace chatgame
