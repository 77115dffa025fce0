/*
 * Keeps the registered scene builders and two live scenes, one active and one persistent, in a
 * single shared State. Load requests only record what is wanted; ProcessEndOfFrame carries them
 * out later through LoadNow, which destroys the active scene's roots, builds the replacement and
 * then fires the loaded event. A load leaves the persistent scene's roots alone. The finders at
 * the end search both scenes, the active one first.
 */
#include "engine/core/scene.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace engine {
namespace {

struct Registration {
  std::string name;
  SceneManager::Builder builder;
};

struct State {
  std::map<int, Registration> registered;
  std::unique_ptr<Scene> active = std::make_unique<Scene>(-1, "(boot)");
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
  // Build index to load at the end of the frame; a negative value means none.
  int pendingLoad = -1;
  std::shared_ptr<AsyncOperation> pendingAsync;
  Event<int> loaded;
  int serial = 0;
};

State& state() {
  static State s;
  return s;
}

void destroyRoots(Scene& scene) {
  // Copy first: destroying a root removes it from the scene's list.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : scene.roots()) roots.emplace_back(r.get());
  // The handles are weak: a root that went away while an earlier one was being destroyed reads as
  // null and is skipped.
  for (auto& r : roots)
    if (GameObject* go = r.get()) Lifecycle::DestroyNow(go);
}

}  // namespace

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : m_Roots) out.push_back(r.get());
  return out;
}

// Takes ownership. A negative index or one past the last root appends: with three roots, 1 inserts
// before the second and 3 goes to the end.
void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
  Lifecycle::NoteHierarchyChanged();
  root->m_Scene = this;
  root->m_Parent = nullptr;
  if (index < 0 || size_t(index) >= m_Roots.size()) m_Roots.push_back(std::move(root));
  else m_Roots.insert(m_Roots.begin() + index, std::move(root));
}

// Hands ownership back to the caller, who must keep the result or the object is destroyed. Returns
// null if the object is not a root of this scene.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* root) {
  auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [root](auto& p) { return p.get() == root; });
  if (it == m_Roots.end()) return nullptr;
  auto owned = std::move(*it);
  m_Roots.erase(it);
  owned->m_Scene = nullptr;
  return owned;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  state().registered[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return state().registered.count(buildIndex) > 0; }

int SceneManager::sceneCountInBuildSettings() {
  auto& r = state().registered;
  // One more than the highest registered index, not the number of entries: with 0 and 4 registered
  // it returns 5. The map is ordered, so its last key is the highest.
  return r.empty() ? 0 : r.rbegin()->first + 1;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    log::Error("Scene with build index {} couldn't be loaded: it is not registered", buildIndex);
    return;
  }
  // Deferred so the running frame keeps its scene; a later call in the same frame replaces this
  // index.
  state().pendingLoad = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->m_SceneIndex = buildIndex;
  if (!IsRegistered(buildIndex)) {
    log::Error("Scene with build index {} couldn't be loaded: it is not registered", buildIndex);
    // Marked done although nothing loads, so code waiting on the operation is not left hanging.
    op->m_Done = true;
    return op;
  }
  state().pendingAsync = op;
  return op;
}

Scene& SceneManager::GetActiveScene() { return *state().active; }
Scene& SceneManager::persistentScene() { return *state().persistent; }

std::vector<Scene*> SceneManager::loadedScenes() { return {state().active.get(), state().persistent.get()}; }

Event<int>& SceneManager::sceneLoaded() { return state().loaded; }
int SceneManager::loadSerial() { return state().serial; }

void SceneManager::LoadNow(int buildIndex, const std::function<void()>& beforeBuild) {
  State& s = state();
  auto it = s.registered.find(buildIndex);
  if (it == s.registered.end()) {
    log::Error("Scene with build index {} couldn't be loaded: it is not registered", buildIndex);
    return;
  }
  // The old roots go while their Scene object still exists and is still the active one.
  destroyRoots(*s.active);
  ++s.serial;
  // Made active before the builder runs, so GetActiveScene() already returns the new scene during
  // the build.
  s.active = std::make_unique<Scene>(buildIndex, it->second.name);
  {
    // The scope closes before the loaded event fires, so listeners see a scene whose build is
    // complete.
    BuildScope scope;
    if (beforeBuild) beforeBuild();
    it->second.builder(*s.active);
  }
  s.loaded.Invoke(buildIndex);
}

void SceneManager::ProcessEndOfFrame() {
  State& s = state();
  if (s.pendingAsync && !s.pendingAsync->m_Done) {
    auto op = s.pendingAsync;
    // Adds 0.3 per call up to 0.9: from 0 that takes three calls, and activation comes on the
    // fourth at the earliest. With allowSceneActivation false the operation is held at 0.9.
    if (op->m_Progress < 0.9f) {
      // Building is done at activation; the progress shows a short load like a real one.
      op->m_Progress = std::min(0.9f, op->m_Progress + 0.3f);
    } else if (op->allowSceneActivation) {
      // Both requests are cleared before LoadNow, so a load asked for while the new scene is being
      // built is kept for a later frame.
      s.pendingAsync.reset();
      s.pendingLoad = -1;
      LoadNow(op->m_SceneIndex);
      op->m_Progress = 1.0f;
      op->m_Done = true;
      return;
    }
  }
  if (s.pendingLoad >= 0) {
    int index = s.pendingLoad;
    s.pendingLoad = -1;
    s.pendingAsync.reset();  // a direct load supersedes a held async one
    LoadNow(index);
  }
}

bool SceneManager::hasPendingLoad() { return state().pendingLoad >= 0 || state().pendingAsync != nullptr; }

// Scene registrations and the load serial are kept; the persistent scene is emptied but not
// replaced.
void SceneManager::Shutdown() {
  State& s = state();
  destroyRoots(*s.active);
  destroyRoots(*s.persistent);
  s.active = std::make_unique<Scene>(-1, "(boot)");
  s.pendingLoad = -1;
  s.pendingAsync.reset();
  s.loaded.Clear();
}

// ---- finders ----

namespace {
// The first segment must name a root and the rest is looked up below it: "Canvas/Panel/Title"
// searches roots called "Canvas" for "Panel/Title". If one root lacks it, the next root of that
// name is tried.
GameObject* findByPath(std::string_view path) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  std::string_view rootName = path.substr(0, slash);
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& root : scene->roots())
      if (root->name() == rootName)
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  return nullptr;
}
}  // namespace

GameObject* FindGameObject(std::string_view nameOrPath) {
  // A path match wins. Without one, the whole text is compared with object names, so a name that
  // itself contains a slash can still be found.
  if (GameObject* byPath = findByPath(nameOrPath)) return byPath;
  GameObject* found = nullptr;
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& root : scene->roots()) {
      root->VisitHierarchy(true, [&](const GameObject& go) {
        if (go.name() == nameOrPath) found = const_cast<GameObject*>(&go);
        return found == nullptr;
      });
      if (found) return found;
    }
  return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& root : scene->roots())
      root->VisitHierarchy(false, [&](const GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&go));
        return true;
      });
  return out;
}

GameObject* FindWithTag(std::string_view tag) {
  // Gathers every match in both scenes just to return the first, so it costs as much as the full
  // search.
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::string HierarchyPath(const GameObject* object) {
  if (!object) return "(none)";
  std::string path = object->name();
  // Walks up from the object and puts each parent's name in front, giving "Root/Child/Leaf".
  for (const GameObject* p = object->parentObject(); p; p = p->parentObject()) path = p->name() + "/" + path;
  return path;
}

}  // namespace engine
