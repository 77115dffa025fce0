// Lets an animation report its end to code: the animation calls HandleOnAnimationComplete
// at its last key, and whoever subscribed to OnAnimationComplete hears it.
//
//   auto* relay = object->AddComponent<AnimationEventHandler>();
//   int id = relay->OnAnimationComplete.Subscribe([] { ... });
//   relay->OnAnimationComplete.Unsubscribe(id);
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <mutex>
#include <utility>
#include <vector>

namespace chatgame {

class AnimationEventHandler : public engine::Behaviour {
 public:
  // Actions without arguments. Subscribing and unsubscribing are safe from any thread and
  // from inside a subscriber (the call walks a copy taken under the lock).
  class CompleteEvent {
   public:
    int Subscribe(engine::Action action);
    void Unsubscribe(int id);
    bool empty() const;
    void Invoke() const;

   private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<int, engine::Action>> m_Actions;
    int m_NextId = 1;
  };

  CompleteEvent OnAnimationComplete;

  // Calls the subscribers; with none, nothing happens.
  void HandleOnAnimationComplete();
};

}  // namespace chatgame
