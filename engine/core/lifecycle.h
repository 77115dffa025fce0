// The engine's side of the object lifecycle: which components exist, which must start,
// what waits to be destroyed. Only the engine core includes this.
#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;

struct Lifecycle {
  // Component registry in creation order (slots are cleared on destruction).
  static std::vector<Component*>& registry();

  static void ComponentAdded(Component* c);
  // Something the scene finders see changed (see HierarchyGeneration).
  static void NoteHierarchyChanged();
  static void ObjectCreated(GameObject* go);
  // Activation changed for `go`'s subtree (it was active in the hierarchy before or after).
  static void PropagateActive(GameObject* go, bool nowActive);
  static void Wake(Component* c);
  static void TurnOn(Component* c);
  enum class Routines { Keep, Stop };
  static void TurnOff(Component* c, Routines routines);

  static void RunStarts();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunFixedUpdate();

  static void RequestDestroy(GameObject* go);
  static void RequestDestroy(Component* c);
  static bool FlushDestroyed();  // returns whether anything was destroyed
  // Destroys an object tree now (scene unload and engine shutdown only).
  static void DestroyNow(GameObject* go);
  static void Compact();

  static void BeginBuild();
  static void EndBuild();
  static bool building();

 private:
  template <class F>
  static void ForEachRunning(int kind, F&& step);
  static void CompactSteps(int kind);
  static void JoinSteps(Component* c);
  static void LeaveSteps(Component* c);
  static void DestroyTree(GameObject* go);
  static void UnregisterComponent(Component* c);
};

}  // namespace engine
