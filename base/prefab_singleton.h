// One instance per class, built from the template registered at "Prefabs/" + class name so
// it comes with its content. Lives for the whole run; a second one destroys itself on waking.
#pragma once

#include "base/class_name.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"

namespace chatgame {

template <class T>
class PrefabSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (!m_Instance) {
      if (T* found = engine::FindObjectOfType<T>()) {
        m_Instance = found;
      } else {
        std::string path = "Prefabs/" + ClassName<T>();
        engine::log::Info("Instantiate prefab from resources folder: " + path);
        engine::GameObject* object = engine::prefabs::Instantiate(path);
        if (!object) {
          // No template: a bare instance keeps the game going (its content will be empty).
          object = engine::GameObject::Create(ClassName<T>());
          object->template AddComponent<T>();
        }
        // Normally it registered itself on waking; inside an open build scope it has not
        // woken yet, so take it from the new object.
        if (!m_Instance) m_Instance = object->GetComponentInChildren<T>(true);
      }
    }
    return m_Instance.get();
  }
  static T* RegisteredInstance() { return m_Instance.get(); }

 protected:
  // Subclasses that override Awake call this first and stop when it returns false.
  bool AwakeSingleton() {
    T* self = static_cast<T*>(this);
    if (m_Instance && m_Instance.get() != self) {
      gameObject()->SetActive(false);  // gone at once for every lookup
      engine::Destroy(gameObject());
      return false;
    }
    m_Instance = self;
    engine::DontDestroyOnLoad(gameObject());
    return true;
  }
  void Awake() override { AwakeSingleton(); }

 private:
  static inline engine::Ref<T> m_Instance;
};

}  // namespace chatgame
