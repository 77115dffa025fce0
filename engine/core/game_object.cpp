/*
 * Builds game objects, moves them through the tree and switches them on or off, telling Lifecycle
 * so that component callbacks run at the right moment. Ownership travels as a unique_ptr:
 * DetachFromParent takes it from the parent or scene, and AttachTo stores it under the new parent.
 * Only a root carries a scene pointer, so scene() and DontDestroyOnLoad climb to the root first.
 */
#include "engine/core/game_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

// Components go from the back, so the transform, added first, is freed last.
GameObject::~GameObject() {
  // Children first, then components, each of which clears its Ref life token.
  m_Children.clear();
  while (!m_Components.empty()) m_Components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
  assert(transform && "CreateWithTransform needs a transform");
  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->m_Transform = transform.get();
  transform->m_GameObject = raw;
  raw->m_Components.push_back(std::move(transform));
  // Must precede ComponentAdded: inside a build scope it marks the object, and that mark holds
  // back the wake.
  Lifecycle::ObjectCreated(raw);
  if (parent) {
    raw->AttachTo(parent->gameObject(), std::move(object));
  } else {
    SceneManager::GetActiveScene().AddRoot(std::move(object));
  }
  // Reported only once the object is in the tree, because waking depends on whether all its
  // ancestors are active.
  Lifecycle::ComponentAdded(raw->m_Transform);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* go = this; go; go = go->m_Parent)
    if (!go->m_ActiveSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  Lifecycle::NoteHierarchyChanged();
  // Callbacks follow the effective state: switching on a child of an inactive parent gives false
  // before and after, so nothing runs.
  bool before = activeInHierarchy();
  m_ActiveSelf = active;
  bool after = activeInHierarchy();
  if (before != after) Lifecycle::PropagateActive(this, after);
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->m_Parent) root = root->m_Parent;
  return root->m_Scene;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->m_GameObject = this;
  m_Components.push_back(std::move(component));
  Lifecycle::ComponentAdded(raw);
}

// The caller becomes the owner; dropping the result frees the object. An object with neither
// parent nor scene yields null.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  std::unique_ptr<GameObject> self;
  Lifecycle::NoteHierarchyChanged();
  if (m_Parent) {
    auto& siblings = m_Parent->m_Children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    assert(it != siblings.end());
    self = std::move(*it);
    siblings.erase(it);
    GameObject* oldParent = m_Parent;
    m_Parent = nullptr;
    oldParent->m_Transform->OnChildrenChanged();
    ++oldParent->m_Transform->m_Version;
  } else if (m_Scene) {
    self = m_Scene->RemoveRoot(this);
  }
  return self;
}

void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
  assert(self.get() == this);
  Lifecycle::NoteHierarchyChanged();
  m_Parent = parent;
  m_Scene = nullptr;
  auto& siblings = parent->m_Children;
  // The default -1 and an index past the end both append.
  if (index < 0 || size_t(index) > siblings.size()) siblings.push_back(std::move(self));
  else siblings.insert(siblings.begin() + index, std::move(self));
  parent->m_Transform->OnChildrenChanged();
  ++parent->m_Transform->m_Version;
  m_Transform->OnParentChanged();
  m_Transform->Touch();
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->m_Parent) root = root->m_Parent;
  Scene& persistent = SceneManager::persistentScene();
  if (root->m_Scene == &persistent) return;
  auto owned = root->DetachFromParent();
  if (owned) persistent.AddRoot(std::move(owned));
}

}  // namespace engine
