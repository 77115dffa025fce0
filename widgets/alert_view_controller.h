// A yes/no question over a dimmed scene. Reached statically: the scene's alert screen, or
// one built from the template "Prefabs/AlertViewController" under the UI canvas on first use.
//
//   auto* alert = AlertViewController::ShowWithText("是否确认解锁");
//   alert->onClickYesCallback = [] { ... };
#pragma once

#include "base/view_controller.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace chatgame {

class AlertViewController : public ViewController {
 public:
  engine::Ref<engine::Text> textText;
  std::function<void()> onClickYesCallback;
  std::function<void()> onClickNoCallback;

  // The alert in use; reads as null once its scene is gone.
  static inline engine::Ref<AlertViewController> m_Instance;

  // Shows the alert in front of its siblings with the question `str`; the caller then
  // sets the callbacks. Never null.
  static AlertViewController* ShowWithText(const std::string& str);

  // Each hides the alert and runs its own callback once; the other callback stays set.
  void OnClickYesBtn();
  void OnClickNoBtn();
  // Back answers no, as a tap beside a phone's dialog does.
  bool OnBack() override;

  // The template registered at "Prefabs/AlertViewController" (built hidden).
  static engine::GameObject* BuildTemplate(engine::Transform* parent);
};

}  // namespace chatgame
