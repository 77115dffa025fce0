#include "data/reading_settings.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace chatgame {

namespace {

// The stored number when it names a choice, else 0 (normal). A bad value is logged when it
// is first seen, not on every bubble that asks.
int storedChoice(const char* key, int choices) {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key)) return 0;
  constexpr int kNotANumber = -1000;
  int value = store.GetInt(key, kNotANumber);
  if (value >= 0 && value < choices) return value;
  static std::map<std::string, std::string, std::less<>> warned;  // key → the bad value seen
  std::string seen = value == kNotANumber ? store.GetString(key, "?") : std::to_string(value);
  auto it = warned.find(key);
  if (it == warned.end() || it->second != seen) {
    warned[key] = seen;
    engine::log::Warning("Reading settings: the stored {} is not one the game knows; reading it as normal", key);
  }
  return 0;
}

}  // namespace

TextSpeed ReadingSettings::Speed() { return TextSpeed(storedChoice(kSpeedKey, 3)); }
void ReadingSettings::SetSpeed(TextSpeed speed) { engine::Settings().SetInt(kSpeedKey, int(speed)); }
TextSize ReadingSettings::Size() { return TextSize(storedChoice(kSizeKey, 2)); }
void ReadingSettings::SetSize(TextSize size) { engine::Settings().SetInt(kSizeKey, int(size)); }

float ReadingSettings::DelayScale() {
  switch (Speed()) {
    case TextSpeed::Fast: return 0.5f;
    case TextSpeed::Instant: return 0.0f;
    case TextSpeed::Normal: break;
  }
  return 1.0f;
}

float ReadingSettings::TextScale() { return Size() == TextSize::Large ? kLargeTextScale : 1.0f; }

int ReadingSettings::Scaled(int size) { return int(std::lround(float(size) * TextScale())); }
float ReadingSettings::Scaled(float length) { return length * TextScale(); }

}  // namespace chatgame
