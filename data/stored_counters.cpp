#include "data/stored_counters.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

namespace chatgame {

namespace {

constexpr const char* kCurrentProgress = "CurrentProgress";
constexpr const char* kCharm = "Charm";
constexpr const char* kCheckInCount = "CheckInCount";

// The store hands back the default for a value of another type: two different defaults
// that both come back mean the value is not of that type.
bool storedAsInt(std::string_view key) {
  auto& store = engine::Settings();
  return store.GetInt(key, 1) == store.GetInt(key, 2);
}
bool storedAsFloat(std::string_view key) {
  auto& store = engine::Settings();
  return store.GetFloat(key, 1) == store.GetFloat(key, 2);
}

std::optional<int> intOfText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The stored int of `key`, read through a wrong type when it has to be; nullopt when the
// key is absent or holds nothing that reads as a number (both logged when present).
std::optional<int> readCounter(std::string_view key) {
  auto& store = engine::Settings();
  if (!store.HasKey(key)) return std::nullopt;
  if (storedAsInt(key)) return store.GetInt(key);
  if (storedAsFloat(key)) {
    float value = store.GetFloat(key);
    if (!std::isfinite(value)) {
      engine::log::Error("Stored \"{}\" holds the float {}, not an int", key, value);
      return std::nullopt;
    }
    int whole = value >= float(INT_MAX) ? INT_MAX : value <= float(INT_MIN) ? INT_MIN : int(value);
    engine::log::Error("Stored \"{}\" holds the float {}, not an int; it reads as {}", key, value, whole);
    return whole;
  }
  std::string text = store.GetString(key);
  std::optional<int> number = intOfText(text);
  if (number) engine::log::Error("Stored \"{}\" holds the text '{}', not an int; it reads as {}", key, text, *number);
  else engine::log::Error("Stored \"{}\" holds the text '{}', not a number", key, engine::log::Cut(text));
  return number;
}

// Writes `value` when the stored value differed from it in type or number.
void settle(std::string_view key, int value) {
  auto& store = engine::Settings();
  if (storedAsInt(key) && store.GetInt(key) == value) return;
  store.SetInt(key, value);
}

}  // namespace

bool IsFirstRunProgress() {
  auto& store = engine::Settings();
  return !store.HasKey(kCurrentProgress) || (storedAsInt(kCurrentProgress) && store.GetInt(kCurrentProgress) == 0);
}

void CheckStoredCounters(int levelCount) {
  auto& store = engine::Settings();
  if (store.HasKey(kCurrentProgress)) {
    std::optional<int> stored = readCounter(kCurrentProgress);
    int top = levelCount > 0 ? levelCount : INT_MAX;
    int progress = std::clamp(stored.value_or(1), 1, top);
    if (stored && *stored != progress)
      engine::log::Error("Stored \"CurrentProgress\" {} is outside 1 to {}; it is set to {}", *stored, top, progress);
    else if (!stored)
      engine::log::Error("Stored \"CurrentProgress\" is unreadable; it is set to 1 (the charm and collections are kept)");
    settle(kCurrentProgress, progress);
  }
  for (const char* key : {kCharm, kCheckInCount}) {
    if (!store.HasKey(key)) continue;
    std::optional<int> stored = readCounter(key);
    int value = std::max(stored.value_or(0), 0);
    if (!stored) engine::log::Error("Stored \"{}\" is unreadable; it is set to 0", key);
    else if (*stored != value) engine::log::Error("Stored \"{}\" {} is below 0; it is set to 0", key, *stored);
    settle(key, value);
  }
}

}  // namespace chatgame
