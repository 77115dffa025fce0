/*
 * Keeps the list of open screens and the current one: pushing appends and shows a screen, popping
 * hides the current one and shows the list's new last entry. Awake fills the separate list that
 * lookups by class search. Screens appear through Show, which activates them before raising
 * ScreenShown.
 */
#include "base/view_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace chatgame {

engine::Event<ViewController*>& ViewManager::ScreenShown() {
  static engine::Event<ViewController*> event;
  return event;
}

void ViewManager::Awake() {
  Singleton::Awake();
  Gather();
}

void ViewManager::Gather() {
  m_ViewControllers.clear();
  for (auto& root : engine::SceneManager::GetActiveScene().roots())
    for (ViewController* vc : root->GetComponentsInChildren<ViewController>(true)) m_ViewControllers.emplace_back(vc);
}

void ViewManager::Show(ViewController* view) {
  view->gameObject()->SetActive(true);
  ScreenShown().Invoke(view);
}

// The previous screen is not hidden here and stays active under the new one.
void ViewManager::PushView(ViewController* view) {
  m_CurrentView = view;
  m_Queue.emplace_back(view);
  Show(view);
}

void ViewManager::Pop() {
  engine::log::Info("Pop");
  ViewManager* self = Instance();
  if (self->m_CurrentView) self->m_CurrentView->gameObject()->SetActive(false);
  if (!self->m_Queue.empty()) self->m_Queue.pop_back();
  if (self->m_Queue.empty()) {
    self->m_CurrentView = nullptr;
    return;
  }
  self->m_CurrentView = self->m_Queue.back();
  if (self->m_CurrentView) self->Show(self->m_CurrentView.get());
}

// Shows the view only when nothing is current; otherwise it just joins the queue and ScreenShown
// is not raised.
void ViewManager::OpenView(ViewController* view) {
  if (!m_CurrentView) {
    m_CurrentView = view;
    Show(view);
  }
  m_Queue.emplace_back(view);
}

}  // namespace chatgame
