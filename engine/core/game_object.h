// Objects of a scene: a name, a tag, an active flag, one transform and components.
// An object owns its children and its components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new object under `parent`, or as a root of the active scene. The object starts
  // active; its transform is a plain Transform.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a transform of a derived kind (the UI toolkit's rect transform).
  static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                         Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  int layer = 0;

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform* transform() const { return m_Transform; }
  Scene* scene() const;
  GameObject* parentObject() const { return m_Parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return m_Children; }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
  bool isDestroyRequested() const { return m_DestroyRequested; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  // Depth-first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      for (auto& c : go.m_Components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->m_Parent)
      if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  // Visits this object and its descendants in hierarchy order until `visit` returns false.
  template <class F>
  bool VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !m_ActiveSelf) return true;
    if (!visit(*this)) return false;
    for (auto& child : m_Children)
      if (!child->VisitHierarchy(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class Transform;
  friend class Scene;
  friend struct Lifecycle;
  friend void Destroy(GameObject*);
  friend void DontDestroyOnLoad(GameObject*);

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> DetachFromParent();
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);

  std::string m_Name;
  std::string m_Tag = "Untagged";
  bool m_ActiveSelf = true;
  bool m_Building = false;  // created inside a build scope and not woken yet
  bool m_DestroyRequested = false;
  Transform* m_Transform = nullptr;
  GameObject* m_Parent = nullptr;
  Scene* m_Scene = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<Component>> m_Components;
  std::vector<std::unique_ptr<GameObject>> m_Children;
};

// Destruction completes at the end of the frame: OnDisable, OnDestroy, then the object
// and its children are gone and every Ref to them reads as null.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (or the root of the given object) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// While a build scope is open, new objects do not wake; when the outermost scope closes,
// every object built in it wakes (Awake, OnEnable) in creation order. Scene builders and
// prefab factories run inside one, so fields can be wired before Awake sees them.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// ---- Component templates that need GameObject ----
template <class T>
T* Component::GetComponent() const {
  return m_GameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return m_GameObject->GetComponentInParent<T>();
}

}  // namespace engine
