// Turns touch 0 of engine::Input into UI events, once per frame in the input phase:
// press → pointer down on the nearest down handler above the touched graphic; moving past
// the drag threshold → begin drag / drag on the nearest drag handler (this cancels the
// click, so a drag that starts on a button inside a scroll list scrolls the list);
// release → pointer up, then click if released over the pressed object. One EventSystem
// per scene; switch it off (SetEnabled(false)) and no touch reaches any button.
//
//   ui::CreateEventSystem();                          // once per scene
//   std::vector<RaycastResult> hits;
//   EventSystem::current()->RaycastAll(screenPoint, hits);   // topmost first
#pragma once

#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

#include <functional>
#include <vector>

namespace engine {

class EventSystem : public UIBehaviour {
 public:
  // The enabled event system in use (the last one enabled), or null.
  static EventSystem* current();

  // Screen pixels a press must move before it becomes a drag (scaled to the screen).
  float dragThreshold() const;
  float dragThresholdReference = 10;  // at a screen height of 1920

  // Every graphic under the point, topmost first, from every enabled graphic raycaster.
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
  // Whether the pointer is down on (or dragging) a UI object.
  bool IsPointerOverGameObject() const;
  const PointerEventData& pointer() const { return m_Pointer; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // One step of event processing (the UI's input-phase system calls it).
  void Process();

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void Cancel();
  void UpdateEnter(GameObject* target);
  RaycastResult TopHit(Vec2 position) const;

  PointerEventData m_Pointer;
  bool m_Pressed = false;
  Vec2 m_LastMouse{-1e9f, -1e9f};
};

// Handler lookup and dispatch.
namespace ui {
// The nearest object from `start` upwards with an enabled component implementing H.
template <class H>
GameObject* GetEventHandler(GameObject* start);
// Calls `f` on every enabled H of `target`; returns whether there was one.
template <class H, class F>
bool Execute(GameObject* target, F&& f);
// Execute on the nearest handler upwards; returns the object that handled it, or null.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& f);
}  // namespace ui

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine::ui {

template <class H>
GameObject* GetEventHandler(GameObject* start) {
  for (GameObject* go = start; go; go = go->parentObject())
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return go;
  return nullptr;
}

template <class H, class F>
bool Execute(GameObject* target, F&& f) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (Component* c = h.get()) f(*dynamic_cast<H*>(c));
  return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& f) {
  GameObject* target = GetEventHandler<H>(start);
  if (target) Execute<H>(target, f);
  return target;
}

}  // namespace engine::ui
