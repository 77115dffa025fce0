// One instance per class, reached by type. A Singleton lives with its scene: the next
// access after a scene change finds or creates a new one. Subclasses that must persist
// keep themselves across loads when they wake.
#pragma once

#include "base/class_name.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace chatgame {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (!m_Instance) {
      if (T* found = engine::FindObjectOfType<T>()) {
        m_Instance = found;
      } else {
        auto* object = engine::GameObject::Create(ClassName<T>());
        m_Instance = object->template AddComponent<T>();
      }
    }
    return m_Instance.get();
  }
  // The registered instance, without finding or creating one.
  static T* RegisteredInstance() { return m_Instance.get(); }

 protected:
  // Subclasses that override Awake call this first.
  void Awake() override {
    if (!m_Instance) m_Instance = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> m_Instance;
};

}  // namespace chatgame
