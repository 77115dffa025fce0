/*
 * Maps paths to factory functions and builds objects from them; a lookup by path ends in
 * Prefab::Instantiate, which runs the factory inside a BuildScope.
 */
#include "engine/core/prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <map>

namespace engine {
namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, PrefabFactory, std::less<>>& registry() {
  static std::map<std::string, PrefabFactory, std::less<>> r;
  return r;
}
}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const {
  if (!m_Factory) {
    log::Error("Instantiate of an empty prefab{}", m_Name.empty() ? "" : " '" + m_Name + "'");
    return nullptr;
  }
  // Must stay open until the factory has returned, so the objects are wired before they wake.
  BuildScope scope;
  return m_Factory(parent);
}

namespace prefabs {

// Registering a path again replaces its factory; Prefab values already handed out keep their own
// copy.
void Register(std::string path, PrefabFactory factory) { registry()[std::move(path)] = std::move(factory); }

bool Exists(std::string_view path) { return registry().find(path) != registry().end(); }

Prefab Get(std::string_view path) {
  auto it = registry().find(path);
  if (it == registry().end()) return {};
  return Prefab(it->second, std::string(path));
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
  Prefab prefab = Get(path);
  if (!prefab) {
    log::Error("No prefab at '{}'", path);
    return nullptr;
  }
  return prefab.Instantiate(parent);
}

}  // namespace prefabs
}  // namespace engine
