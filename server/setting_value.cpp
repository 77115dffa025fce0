// Operator text to setting value.
#include "server/setting_value.h"

#include <cmath>

namespace chatgame::server {

nlohmann::json ParseSettingValue(const std::string& text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return text;
  if (value.is_number_float() && !std::isfinite(value.get<double>())) return text;
  return value;
}

}  // namespace chatgame::server
