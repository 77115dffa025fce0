#include "widgets/sfx_button.h"

#include "widgets/sounds.h"

namespace chatgame {

void SfxButton::OnPointerClick(engine::PointerEventData& e) {
  // A click the button ignores (not interactable) makes no sound either.
  bool clicks = IsInteractable();
  engine::Button::OnPointerClick(e);
  if (clicks) sounds::PlayOneShot("Button");
}

}  // namespace chatgame
