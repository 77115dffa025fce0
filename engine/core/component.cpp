/*
 * Switches components on and off and ties routines to the component that started them, relying on
 * its game object to tell whether it is active.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

Component::~Component() { routines::StopAllOf(this); }

Transform* Component::transform() const { return m_GameObject ? m_GameObject->transform() : nullptr; }

const std::string& Component::name() const {
  // Static because a reference is returned; a local string would dangle.
  static const std::string kNone;
  return m_GameObject ? m_GameObject->name() : kNone;
}

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  // Before Awake, or without an object, only the flag changes.
  if (!m_Awoken || !m_GameObject) return;
  if (enabled) {
    // Under an inactive parent, enabling likewise just sets the flag.
    if (m_GameObject->activeInHierarchy() && !m_DestroyRequested) Lifecycle::TurnOn(this);
  } else {
    Lifecycle::TurnOff(this, Lifecycle::Routines::Keep);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive object gets an empty handle, but a disabled component on an active object can
  // still start routines.
  if (!m_GameObject || !m_GameObject->activeInHierarchy()) {
    log::Error("Routine couldn't be started because the object '{}' is inactive", name());
    return {};
  }
  return routines::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { routines::Stop(handle); }

void Component::StopAllRoutines() { routines::StopAllOf(this); }

}  // namespace engine
