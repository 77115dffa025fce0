// Prefabs: object templates as factory functions, registered by path ("Prefabs/Settings")
// or held by a field (a list's row template). Instantiating builds inside a build
// scope, so the new objects wake only once they are fully wired.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

using PrefabFactory = std::function<GameObject*(Transform* parent)>;

class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(PrefabFactory factory, std::string name = {})
      : m_Factory(std::move(factory)), m_Name(std::move(name)) {}
  GameObject* Instantiate(Transform* parent = nullptr) const;
  explicit operator bool() const { return bool(m_Factory); }
  const std::string& name() const { return m_Name; }

 private:
  PrefabFactory m_Factory;
  std::string m_Name;
};

namespace prefabs {
void Register(std::string path, PrefabFactory factory);
bool Exists(std::string_view path);
Prefab Get(std::string_view path);  // empty when not registered
// Logs an error and returns null when nothing is registered at the path.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
}  // namespace prefabs

}  // namespace engine
