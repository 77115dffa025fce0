/*
 * Reads a map object's level number from its name, accepting it only if the whole name parses.
 */
#include "hub/object_number.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <charconv>

namespace chatgame {

int ObjectNumber(const engine::GameObject* object) {
  if (!object) return 0;
  const std::string& name = object->name();
  int value = 0;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The end pointer check rejects "12a", which from_chars alone would read as 12; a number too
  // large for int fails through ec.
  if (ec != std::errc() || ptr != name.data() + name.size() || name.empty()) {
    engine::log::Error("Map object {}: its name is not a level number", engine::HierarchyPath(object));
    return 0;
  }
  return value;
}

}  // namespace chatgame
