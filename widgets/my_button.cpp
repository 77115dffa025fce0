/*
 * Adds a press animation and a click sound to engine::Button, whose own handlers still run. A
 * press saves the scale and sets m_Held; Release, reached on pointer up, a repeated press or
 * disabling, puts that scale back once.
 */
#include "widgets/my_button.h"

#include "engine/core/game_object.h"
#include "widgets/press_animation.h"
#include "widgets/sounds.h"

namespace chatgame {

void MyButton::OnPointerDown(engine::PointerEventData& e) {
  engine::Button::OnPointerDown(e);
  // Without this, a second press would save the animated scale as the original.
  if (m_Held) Release();
  m_OriginScale = transform()->localScale();
  m_Held = true;
  if (auto* animation = GetComponent<PressAnimation>()) animation->Play();
}

void MyButton::OnPointerUp(engine::PointerEventData& e) {
  engine::Button::OnPointerUp(e);
  Release();
}

void MyButton::OnPointerClick(engine::PointerEventData& e) {
  // A click the button ignores (not interactable) makes no sound either.
  bool clicks = IsInteractable();
  engine::Button::OnPointerClick(e);
  // Uses the state read before the base call, since a click's subscriber may disable the button.
  if (clicks) sounds::PlayOneShot("Button");
}

void MyButton::OnDisable() {
  Release();
  engine::Button::OnDisable();
}

void MyButton::Release() {
  if (!m_Held) return;
  m_Held = false;
  if (auto* animation = GetComponent<PressAnimation>()) animation->Stop();
  transform()->SetLocalScale(m_OriginScale);
}

}  // namespace chatgame
