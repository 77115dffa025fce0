// Lifecycle bookkeeping: wake, enable, start, update, destroy — in the engine's order.
#include "engine/core/lifecycle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

#include <cassert>

namespace engine {
namespace {

// Destroyed components leave null slots that Compact removes later, so code walking the registry
// must skip nulls.
std::vector<Component*> g_Registry;
size_t g_RegistryHoles = 0;

// Components still called for Update, LateUpdate and FixedUpdate; one that turns out not
// to use a step leaves its list after the first call.
struct StepList {
  // A component's m_StepIndex[k] is its slot in g_Steps[k].items, or -1 when it has none. Code
  // that moves or clears a slot must keep the two in step.
  std::vector<Component*> items;
  size_t holes = 0;
};
StepList g_Steps[3];
enum StepKind { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2 };
// The queues hold Refs rather than raw pointers, so an entry whose target is freed while waiting
// reads as null and is skipped.
std::vector<Ref<Component>> g_StartQueue;
std::vector<Ref<GameObject>> g_DestroyQueue;
std::vector<Ref<Component>> g_ComponentDestroyQueue;
std::vector<Ref<GameObject>> g_Built;
int g_BuildDepth = 0;
unsigned long long g_HierarchyGeneration = 0;

}  // namespace

std::vector<Component*>& Lifecycle::registry() { return g_Registry; }

void Lifecycle::NoteHierarchyChanged() { ++g_HierarchyGeneration; }
unsigned long long HierarchyGeneration() { return g_HierarchyGeneration; }

// The component's m_GameObject must already be set, and the object should be in its final place in
// the tree, since waking depends on its ancestors.
void Lifecycle::ComponentAdded(Component* c) {
  c->m_RegistryIndex = int(g_Registry.size());
  g_Registry.push_back(c);
  NoteHierarchyChanged();
  GameObject* go = c->m_GameObject;
  if (go->m_Building) return;  // woken when its build scope closes
  if (go->activeInHierarchy()) Wake(c);
}

void Lifecycle::ObjectCreated(GameObject* go) {
  if (g_BuildDepth > 0) {
    go->m_Building = true;
    g_Built.emplace_back(go);
  }
}

// Awake runs even on a disabled component, as long as its object is active. The flag is set
// beforehand so a nested call cannot run it twice, and the conditions are tested afterwards
// because Awake may disable, deactivate or destroy.
void Lifecycle::Wake(Component* c) {
  if (c->m_Awoken) return;
  c->m_Awoken = true;
  c->Awake();
  if (!c->m_DestroyRequested && c->m_Enabled && c->m_GameObject->activeInHierarchy()) TurnOn(c);
}

void Lifecycle::JoinSteps(Component* c) {
  for (int k = 0; k < 3; ++k) {
    // Skips a step that already has a slot or that the component is known not to use, so switching
    // it off and on again does not bring back an unused step.
    if (c->m_StepIndex[k] >= 0 || (c->m_UnusedSteps & (1 << k))) continue;
    c->m_StepIndex[k] = int(g_Steps[k].items.size());
    g_Steps[k].items.push_back(c);
  }
}

void Lifecycle::LeaveSteps(Component* c) {
  for (int k = 0; k < 3; ++k) {
    int index = c->m_StepIndex[k];
    StepList& list = g_Steps[k];
    if (index >= 0 && size_t(index) < list.items.size() && list.items[size_t(index)] == c) {
      // The slot is nulled, not erased: erasing would shift the indexes of later components and
      // disturb a walk in progress.
      list.items[size_t(index)] = nullptr;
      ++list.holes;
    }
    c->m_StepIndex[k] = -1;
  }
}

void Lifecycle::TurnOn(Component* c) {
  if (c->m_IsOn) return;
  c->m_IsOn = true;
  // Only switched-on components are walked each frame, in the order they were switched on.
  JoinSteps(c);
  c->OnEnable();
  // m_Started is not cleared when a component is switched off, so switching it on again repeats
  // OnEnable but not Start.
  if (!c->m_Started && !c->m_StartQueued) {
    c->m_StartQueued = true;
    g_StartQueue.emplace_back(c);
  }
}

void Lifecycle::TurnOff(Component* c, Routines routines) {
  // Comes before the m_IsOn test, so routines stop even on a component that is already off.
  if (routines == Routines::Stop) routines::StopAllOf(c);
  if (!c->m_IsOn) return;
  c->m_IsOn = false;
  LeaveSteps(c);
  c->OnDisable();
}

void Lifecycle::PropagateActive(GameObject* go, bool nowActive) {
  // Objects under construction are left alone; EndBuild wakes them if they are active by then.
  if (go->m_Building) return;
  // Index loops: a lifecycle step may add components or children.
  for (size_t i = 0; i < go->m_Components.size(); ++i) {
    Component* c = go->m_Components[i].get();
    if (nowActive) {
      if (!go->activeInHierarchy()) return;  // a step switched it off again
      if (!c->m_Awoken) Wake(c);
      else if (c->m_Enabled && !c->m_DestroyRequested) TurnOn(c);
    } else {
      TurnOff(c, Routines::Stop);
    }
  }
  for (size_t i = 0; i < go->m_Children.size(); ++i) {
    GameObject* child = go->m_Children[i].get();
    // A child switched off itself was inactive before and stays so, and its whole subtree with it.
    if (child->m_ActiveSelf) PropagateActive(child, nowActive);
  }
}

void Lifecycle::RunStarts() {
  // Components switched on during a Start get their own Start in the same frame.
  for (int guard = 0; !g_StartQueue.empty() && guard < 64; ++guard) {
    // Taking the batch out lets a Start add to the queue without disturbing this loop.
    auto batch = std::move(g_StartQueue);
    g_StartQueue.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared even when Start is skipped, so a component switched off in the meantime is queued
      // again by its next TurnOn.
      c->m_StartQueued = false;
      if (c->m_IsOn && !c->m_Started && !c->m_DestroyRequested) {
        c->m_Started = true;
        c->Start();
      }
    }
  }
}

namespace {
// The same bits as 1 << k in JoinSteps, indexed by StepKind.
constexpr uint8_t kUnusedBit[3] = {1, 2, 4};
}  // namespace

template <class F>
void Lifecycle::ForEachRunning(int kind, F&& step) {
  // Components added during the walk start next frame; destroyed ones are still in memory
  // until the end of the frame, so the raw pointers stay valid.
  StepList& list = g_Steps[kind];
  // The count is fixed up front and slots are read by index, because a step may append components
  // and reallocate the vector.
  size_t count = list.items.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    if (!c || !c->isActiveAndEnabled() || c->gameObject()->isDestroyRequested()) continue;
    step(c);
    // The step may have switched the component off, which already cleared this slot; checking it
    // again avoids counting the hole twice.
    if (list.items[i] == c && (c->m_UnusedSteps & kUnusedBit[kind])) {
      list.items[i] = nullptr;
      c->m_StepIndex[kind] = -1;
      ++list.holes;
    }
  }
}

void Lifecycle::CompactSteps(int kind) {
  StepList& list = g_Steps[kind];
  // Compacts at 256 holes or once a quarter of the slots are empty: with 100 slots, 24 holes stay
  // and 25 trigger it. The order of the remaining components is kept.
  if (list.holes < 256 && list.holes * 4 < list.items.size()) return;
  size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->m_StepIndex[kind] = int(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = 0;
}

void Lifecycle::RunUpdate() {
  ForEachRunning(kUpdate, [](Component* c) {
    // A component joins the lists when switched on, possibly before its Start has run; until then
    // its steps are passed over.
    if (c->m_Started && !c->m_DestroyRequested) c->Update();
  });
}

void Lifecycle::RunLateUpdate() {
  ForEachRunning(kLateUpdate, [](Component* c) {
    if (c->m_Started && !c->m_DestroyRequested) c->LateUpdate();
  });
}

void Lifecycle::RunFixedUpdate() {
  ForEachRunning(kFixedUpdate, [](Component* c) {
    if (c->m_Started && !c->m_DestroyRequested) c->FixedUpdate();
  });
}

void Lifecycle::RequestDestroy(GameObject* go) {
  if (!go || go->m_DestroyRequested) return;
  // The flag keeps repeated requests from queueing the object twice.
  go->m_DestroyRequested = true;
  g_DestroyQueue.emplace_back(go);
}

void Lifecycle::RequestDestroy(Component* c) {
  if (!c || c->m_DestroyRequested) return;
  assert(c != c->m_GameObject->transform() && "a transform cannot be destroyed on its own; destroy the object");
  c->m_DestroyRequested = true;
  g_ComponentDestroyQueue.emplace_back(c);
}

void Lifecycle::UnregisterComponent(Component* c) {
  if (c->m_RegistryIndex >= 0 && size_t(c->m_RegistryIndex) < g_Registry.size() &&
      g_Registry[c->m_RegistryIndex] == c) {
    g_Registry[c->m_RegistryIndex] = nullptr;
    ++g_RegistryHoles;
  }
  c->m_RegistryIndex = -1;
  NoteHierarchyChanged();
  LeaveSteps(c);
}

// Works in passes over the whole tree: switch off, OnDestroy, unregister, free. Merging them would
// let a callback meet neighbours that are already freed.
void Lifecycle::DestroyTree(GameObject* root) {
  // Every component is switched off and told before anything is freed, so OnDestroy
  // may still look at its neighbours.
  std::vector<GameObject*> objects;
  root->VisitHierarchy(true, [&](const GameObject& go) {
    objects.push_back(const_cast<GameObject*>(&go));
    return true;
  });
  for (GameObject* go : objects) {
    // Marked before the callbacks, so Wake and PropagateActive do not switch these components on
    // again.
    go->m_DestroyRequested = true;
    for (size_t i = 0; i < go->m_Components.size(); ++i) TurnOff(go->m_Components[i].get(), Routines::Stop);
  }
  for (GameObject* go : objects)
    for (size_t i = 0; i < go->m_Components.size(); ++i) {
      Component* c = go->m_Components[i].get();
      if (c->m_Awoken) {
        c->m_Awoken = false;  // OnDestroy once
        c->OnDestroy();
      }
    }
  for (GameObject* go : objects)
    for (auto& c : go->m_Components) {
      routines::StopAllOf(c.get());
      // Removes the raw pointers from the registry and step lists before the memory goes.
      UnregisterComponent(c.get());
    }
  // Freeing the root frees its children with it.
  std::unique_ptr<GameObject> owned = root->DetachFromParent();
  owned.reset();
}

bool Lifecycle::FlushDestroyed() {
  bool any = false;
  // Destroy calls made by these callbacks are handled in a further round, up to 16; the rest waits
  // for the next flush.
  for (int guard = 0; guard < 16 && (!g_DestroyQueue.empty() || !g_ComponentDestroyQueue.empty()); ++guard) {
    // Single components go before objects. If a component and its object are both queued, the
    // component is destroyed first and the object's pass no longer meets it.
    auto components = std::move(g_ComponentDestroyQueue);
    g_ComponentDestroyQueue.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      TurnOff(c, Routines::Stop);
      if (c->m_Awoken) {
        c->m_Awoken = false;
        c->OnDestroy();
      }
      UnregisterComponent(c);
      auto& list = c->m_GameObject->m_Components;
      // Frees the component, so it must already be unregistered and c must not be used afterwards.
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      any = true;
    }
    auto objects = std::move(g_DestroyQueue);
    g_DestroyQueue.clear();
    for (auto& ref : objects) {
      if (GameObject* go = ref.get()) {
        DestroyTree(go);
        any = true;
      }
    }
  }
  return any;
}

void Lifecycle::DestroyNow(GameObject* go) {
  if (go) DestroyTree(go);
}

// Call it between step walks: it moves slots and shrinks lists that ForEachRunning indexes up to a
// count taken earlier.
void Lifecycle::Compact() {
  for (int k = 0; k < 3; ++k) CompactSteps(k);
  if (g_RegistryHoles < 256 && g_RegistryHoles * 4 < g_Registry.size()) return;
  size_t out = 0;
  for (size_t i = 0; i < g_Registry.size(); ++i) {
    Component* c = g_Registry[i];
    if (!c) continue;
    c->m_RegistryIndex = int(out);
    g_Registry[out++] = c;
  }
  g_Registry.resize(out);
  g_RegistryHoles = 0;
}

void Lifecycle::BeginBuild() { ++g_BuildDepth; }

void Lifecycle::EndBuild() {
  assert(g_BuildDepth > 0 && "EndBuild without BeginBuild");
  // Only the outermost scope wakes objects; with two open, the first close leaves a depth of 1 and
  // returns.
  if (--g_BuildDepth > 0) return;
  auto built = std::move(g_Built);
  g_Built.clear();
  // All marks are cleared before the first Wake, so an Awake that adds a component to another
  // object of the batch, or activates it, takes effect at once.
  for (auto& ref : built)
    if (GameObject* go = ref.get()) go->m_Building = false;
  for (auto& ref : built) {
    GameObject* go = ref.get();
    // Objects that are inactive now are not lost: PropagateActive wakes them when they are first
    // activated.
    if (!go || go->m_DestroyRequested || !go->activeInHierarchy()) continue;
    for (size_t i = 0; i < go->m_Components.size(); ++i) Wake(go->m_Components[i].get());
  }
}

bool Lifecycle::building() { return g_BuildDepth > 0; }

BuildScope::BuildScope() { Lifecycle::BeginBuild(); }
BuildScope::~BuildScope() { Lifecycle::EndBuild(); }

void Destroy(GameObject* object) { Lifecycle::RequestDestroy(object); }
void Destroy(Component* component) { Lifecycle::RequestDestroy(component); }

}  // namespace engine
