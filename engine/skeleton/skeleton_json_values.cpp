/*
 * Each reader looks its key up, checks the JSON type before converting, and returns a substitute
 * when the field is absent or wrong. ParseColor reports failure as nullopt and logs nothing;
 * ColorField adds the error line and the fallback.
 */
#include "engine/skeleton/skeleton_json_values.h"

#include "engine/core/log.h"

#include <cctype>
#include <string>

namespace engine::skeleton_json {

float Number(const Json& object, const char* key, float fallback, std::string_view file, std::string_view item) {
  // On a value that is not an object, find gives end(), so that case takes the fallback without an
  // error line.
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) {
    log::Error("Skeleton {}: {}: \"{}\" is not a number ({}), using {}", file, item, key, it->dump(), fallback);
    return fallback;
  }
  return it->get<float>();
}

std::optional<Color> ParseColor(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  std::string text = value.get<std::string>();
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // std::stoi throws when it finds no digit, so every character is checked first.
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  // Maps two hex digits to 0..1: "80" is 128, and 128 / 255 is about 0.502.
  auto byte = [&](size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
  return Color(byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : 1.0f);
}

Color ColorField(const Json& object, const char* key, Color fallback, std::string_view file, std::string_view item) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (auto c = ParseColor(*it)) return *c;
  log::Error("Skeleton {}: {}: \"{}\" is not a colour like \"#RRGGBB\" or \"#RRGGBBAA\" ({})", file, item, key, it->dump());
  return fallback;
}

std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace engine::skeleton_json
