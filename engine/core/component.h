// Components give objects their behaviour. The engine calls the lifecycle steps:
// Awake, OnEnable, Start (first frame active), Update, LateUpdate, FixedUpdate,
// OnDisable, OnDestroy, and the physics contact steps.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return m_GameObject; }
  Transform* transform() const;
  const std::string& name() const;

  // Switching a component off calls OnDisable; routines keep running (only deactivating
  // the object stops them).
  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return m_IsOn; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines: started at once up to their first wait, then resumed once per frame after
  // Update. They die with their owner and when the owner's object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lifecycle steps, called by the engine only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own versions only note that a component does not use the step, so that it
  // stops being called for it (the images and texts of a long list cost nothing per frame).
  // Overrides never call them.
  virtual void Update() { m_UnusedSteps |= kUnusedUpdate; }
  virtual void LateUpdate() { m_UnusedSteps |= kUnusedLateUpdate; }
  virtual void FixedUpdate() { m_UnusedSteps |= kUnusedFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}

 private:
  friend class GameObject;
  friend struct Lifecycle;

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_StartQueued = false;
  bool m_IsOn = false;
  bool m_DestroyRequested = false;
  int m_RegistryIndex = -1;
  static constexpr uint8_t kUnusedUpdate = 1, kUnusedLateUpdate = 2, kUnusedFixedUpdate = 4;
  uint8_t m_UnusedSteps = 0;
  int m_StepIndex[3] = {-1, -1, -1};  // slots in the per-step lists of the lifecycle
};

// Game behaviours derive from Behaviour; it is the same thing as a component.
using Behaviour = Component;

}  // namespace engine
