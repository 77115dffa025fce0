// A button with the game's press feel and the common click sound: while held it plays the
// PressAnimation on its object (if any); on release its scale is put back exactly as it was
// before the press; a click fires onClick, then plays "Button".
#pragma once

#include "engine/core/math.h"
#include "engine/ui/button.h"

namespace chatgame {

class MyButton : public engine::Button {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  // A button hidden while held is put back as it was before the press.
  void OnDisable() override;

 private:
  void Release();

  engine::Vec3 m_OriginScale = engine::Vec3::one();
  bool m_Held = false;
};

}  // namespace chatgame
