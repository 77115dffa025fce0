// Printing tween ids for log lines.
#include "engine/anim/tween_id.h"

namespace engine {

std::string TweenId::ToString() const {
  if (auto* n = std::get_if<long long>(&m_Key)) return std::to_string(*n);
  if (auto* s = std::get_if<std::string>(&m_Key)) return "\"" + *s + "\"";
  return "(none)";
}

}  // namespace engine
