// Parsing and printing of the operator's UTC times.
#include "server/time_text.h"

#include <charconv>
#include <ctime>
#include <limits>

namespace chatgame::server {

namespace {

// Exactly `digits` decimal digits at text[at], or nullopt.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
  // Because the length is checked here, callers can ask for a field past the end and get nullopt.
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<int64_t> ParseSpan(std::string_view text, int64_t now) {
  if (text.size() < 2) return std::nullopt;
  int64_t unit = 0;
  switch (text.back()) {
    case 's': unit = 1; break;
    case 'm': unit = 60; break;
    case 'h': unit = 3600; break;
    case 'd': unit = 86400; break;
    default: return std::nullopt;
  }
  std::string_view number = text.substr(0, text.size() - 1);
  int64_t count = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
  // The number must fill everything before the unit, so "1.5h" fails; from_chars accepts a minus
  // sign, hence the separate test.
  if (ec != std::errc() || end != number.data() + number.size() || count < 0) return std::nullopt;
  // Keeps the product within half the int64_t range, so neither it nor the subtraction from an
  // ordinary clock time overflows. With now at 1000000, "2m" gives 999880.
  if (count > std::numeric_limits<int64_t>::max() / unit / 2) return std::nullopt;
  return now - count * unit;
}

std::optional<int64_t> ParseDateTime(std::string_view text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
  auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  // The day's digits prove at least 10 characters, so text[4] and text[7] are tested only after
  // it.
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (text.size() > 10) {
    if (text[10] != 'T' && text[10] != 't' && text[10] != ' ') return std::nullopt;
    auto h = Digits(text, 11, 2), m = Digits(text, 14, 2);
    if (!h || !m || text.size() < 16 || text[13] != ':') return std::nullopt;
    hour = *h;
    minute = *m;
    if (text.size() > 16) {
      auto s = Digits(text, 17, 2);
      // Exactly 19 characters: fractions such as ":15.5" and offsets such as "+02:00" are refused.
      if (!s || text[16] != ':' || text.size() != 19) return std::nullopt;
      second = *s;
    }
  }
  std::tm parts{};
  // tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4.
  parts.tm_year = *year - 1900;
  parts.tm_mon = *month - 1;
  parts.tm_mday = *day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  std::time_t seconds = timegm(&parts);
  // timegm rolls 31 April over into 1 May; a date that does not come back unchanged is none.
  std::tm back{};
  if (!gmtime_r(&seconds, &back) || back.tm_year != *year - 1900 || back.tm_mon != *month - 1 ||
      back.tm_mday != *day || back.tm_hour != hour || back.tm_min != minute || back.tm_sec != second)
    return std::nullopt;
  return int64_t(seconds);
}

}  // namespace

std::optional<int64_t> ParseSinceTime(std::string_view text, int64_t now) {
  // The forms cannot clash: a span ends in s, m, h or d, a date in a digit or Z.
  if (auto span = ParseSpan(text, now)) return span;
  return ParseDateTime(text);
}

std::string FormatUtcTime(int64_t unixSeconds) {
  std::time_t seconds = std::time_t(unixSeconds);
  std::tm parts{};
  // A year too large for tm falls back to the plain number.
  if (!gmtime_r(&seconds, &parts)) return std::to_string(unixSeconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace chatgame::server
