// Base of every screen: fits the top bar, body and bottom bar to the display's safe area,
// and tells its owner when it is hidden or destroyed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace chatgame {

class ViewController : public engine::Behaviour {
 public:
  // The screen's bars, set by its layout; each may be absent.
  engine::Ref<engine::RectTransform> m_Top;
  engine::Ref<engine::RectTransform> m_Body;
  engine::Ref<engine::RectTransform> m_Bottom;

  std::function<void()> OnViewDestroy;
  std::function<void()> OnViewDisable;

  // The rect of the object tagged "UICanvas"; logs "UI Canvas is null" when there is none.
  static engine::RectTransform* GetUICanvas();

  // Fits the body between the bars and lays it out at once.
  void AdjustBodyHeightAndPosition();

  // The phone's back key (Esc) reached this screen: it is the topmost one shown that has
  // not passed it on (base/back_key.h). Returns whether it took the press; when it did not,
  // the screen under it is asked next. By default a screen over another one closes, as
  // its close or back button would: popped when it is the stack's current screen, hidden
  // when it was shown by hand; a scene's base screen (nothing under it) passes. Screens
  // whose back means more (leave the chat, ask before quitting) override it.
  virtual bool OnBack();

  // Start step (subclasses call it first), hide step, destroy step.
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void FitToSafeArea();
};

}  // namespace chatgame
