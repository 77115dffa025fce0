// Scenes by build index: each is made by a registered builder. Loading a scene replaces
// every object not kept with DontDestroyOnLoad. Also the finders over loaded scenes.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
 public:
  Scene(int buildIndex, std::string name) : m_BuildIndex(buildIndex), m_Name(std::move(name)) {}
  ~Scene();
  int buildIndex() const { return m_BuildIndex; }
  const std::string& name() const { return m_Name; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend struct Lifecycle;
  friend void DontDestroyOnLoad(GameObject*);
  void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* root);

  int m_BuildIndex;
  std::string m_Name;
  std::vector<std::unique_ptr<GameObject>> m_Roots;
};

// A scene loading in the background. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
 public:
  float progress() const { return m_Progress; }
  bool isDone() const { return m_Done; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int m_SceneIndex = -1;
  float m_Progress = 0;
  bool m_Done = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(int buildIndex, std::string name, Builder builder);
  static bool IsRegistered(int buildIndex);
  static int sceneCountInBuildSettings();

  // The scene is replaced at the end of the current frame.
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene& GetActiveScene();
  static Scene& persistentScene();
  // Active scene first, then the objects kept across loads.
  static std::vector<Scene*> loadedScenes();

  // Raised after a scene has been built and its objects woken, with its build index.
  static Event<int>& sceneLoaded();
  // Counts loads since the process started (modules reset per-scene settings on a change).
  static int loadSerial();

  // ---- engine side ----
  // Loads at once. `beforeBuild` runs with the new scene already active (start-up code
  // that must create objects in the first scene before its own objects wake).
  static void LoadNow(int buildIndex, const std::function<void()>& beforeBuild = {});
  static void ProcessEndOfFrame();
  static bool hasPendingLoad();
  static void Shutdown();
};

// ---- finders ----
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& root : scene->roots()) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& root : scene->roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Counts changes to what the finders above see: objects or components made or destroyed,
// moved, switched on or off. Equal counts mean a search would find the same again.
unsigned long long HierarchyGeneration();

// The finders above for callers that look every frame (the demo bot): the search is made
// again only after the hierarchy changed; in between, the last answer (while it lives).
template <class T>
T* FindObjectOfTypeCached(bool includeInactive = false) {
  struct Cache {
    unsigned long long generation = ~0ull;
    Ref<T> found;
  };
  static Cache caches[2];
  Cache& c = caches[includeInactive ? 1 : 0];
  unsigned long long now = HierarchyGeneration();
  if (c.generation != now) {
    c.found = FindObjectOfType<T>(includeInactive);
    c.generation = now;
  }
  return c.found.get();
}

template <class T>
std::vector<T*> FindObjectsOfTypeCached(bool includeInactive = false) {
  struct Cache {
    unsigned long long generation = ~0ull;
    std::vector<Ref<T>> found;
  };
  static Cache caches[2];
  Cache& c = caches[includeInactive ? 1 : 0];
  unsigned long long now = HierarchyGeneration();
  if (c.generation != now) {
    c.found.clear();
    for (T* t : FindObjectsOfType<T>(includeInactive)) c.found.emplace_back(t);
    c.generation = now;
  }
  std::vector<T*> out;
  out.reserve(c.found.size());
  for (const Ref<T>& r : c.found)
    if (T* t = r.get()) out.push_back(t);
  return out;
}

// An object by path from a root ("Canvas/HomeView/Title"), or else the first object with
// that name anywhere (active or not), in hierarchy order.
GameObject* FindGameObject(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);  // active objects only
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
// "Root/Child/Leaf" of an object, for messages and tests.
std::string HierarchyPath(const GameObject* object);

}  // namespace engine
