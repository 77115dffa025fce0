// One stored setting: an int, a float or a text, and the sorted map of them that the store
// keeps in memory (sorted bytewise, which is also code-point order for UTF-8 keys).
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

}  // namespace engine
