#include "widgets/sfx_button.h"

#include "audio/audio_manager.h"

namespace chatgame {

void SfxButton::OnPointerClick(engine::PointerEventData& e) {
  // A click the button ignores (not interactable) makes no sound either.
  bool clicks = IsInteractable();
  engine::Button::OnPointerClick(e);
  if (clicks) AudioManager::Instance()->PlayOneShotByName("Button");
}

}  // namespace chatgame
