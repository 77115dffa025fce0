// A list of actions bound to an object by its layout, run by a behaviour on that object
// when something happens (a ToggleHandler runs them on every refresh).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace chatgame {

class EventHolder : public engine::Behaviour {
 public:
  engine::Event<> actions;
  void Invoke() const { actions.Invoke(); }
};

}  // namespace chatgame
