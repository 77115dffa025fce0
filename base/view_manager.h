// The scene's screens: gathered once when the manager wakes, handed out by exact class,
// and a list of open screens with one current screen (pushed and popped, or opened in turn).
#pragma once

#include "base/class_name.h"
#include "base/singleton.h"
#include "base/view_controller.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

#include <typeinfo>
#include <vector>

namespace chatgame {

class ViewManager : public Singleton<ViewManager> {
 public:
  std::vector<engine::Ref<ViewController>> m_ViewControllers;
  std::vector<engine::Ref<ViewController>> m_Queue;
  engine::Ref<ViewController> m_CurrentView;

  // The first gathered screen whose class is exactly T (a subclass does not match).
  template <class T>
  static T* GetViewController() {
    for (auto& vc : Instance()->m_ViewControllers)
      if (vc && typeid(*vc.get()) == typeid(T)) return static_cast<T*>(vc.get());
    return nullptr;
  }

  template <class T>
  static T* Push() {
    engine::log::Info("Push: " + ClassName<T>());
    T* view = Required<T>();
    if (!view) return nullptr;
    Instance()->PushView(view);
    return view;
  }

  static void Pop();

  template <class T>
  static T* Open() {
    T* view = Required<T>();
    if (!view) return nullptr;
    Instance()->OpenView(view);
    return view;
  }

  // Raised whenever a screen is shown through the stack (screenshots hang on it).
  static engine::Event<ViewController*>& ScreenShown();

  void Awake() override;
  void Gather();

 private:
  template <class T>
  static T* Required() {
    T* view = GetViewController<T>();
    if (!view) engine::log::Error("No screen of class {} in this scene", ClassName<T>());
    return view;
  }
  void PushView(ViewController* view);
  void OpenView(ViewController* view);
  void Show(ViewController* view);
};

}  // namespace chatgame
