/*
 * Derives one of four states from pointer flags and interactability, and tints the target graphic
 * to match. The pointer handlers and SetInteractable change a flag first and then call Refresh,
 * which works out the state afresh and either sets the tint at once or starts a fade. Update moves
 * that fade along in unscaled time.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  if (on == m_Interactable) return;
  m_Interactable = on;
  Refresh(TintChange::Fade);
}

bool Selectable::IsInteractable() const {
  return m_Interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The old graphic returns to white, or it would keep a pressed or disabled tint after being let
  // go.
  if (Graphic* old = m_Target.get()) old->SetTint(Color::White());
  m_Target = g;
  Refresh(TintChange::Instant);
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // Needs both flags: OnPointerExit leaves m_PointerDown set, so sliding off a held button ends
  // Pressed and sliding back restores it.
  if (m_PointerDown && m_PointerInside) return State::Pressed;
  if (m_PointerInside) return State::Highlighted;
  return State::Normal;
}

void Selectable::Refresh(TintChange how) {
  State s = currentState();
  m_Shown = s;
  Graphic* g = m_Target.get();
  if (!g || transition != Transition::ColorTint) return;
  Color target = s == State::Disabled ? colors.disabledColor
                 : s == State::Pressed ? colors.pressedColor
                 : s == State::Highlighted ? colors.highlightedColor
                                           : colors.normalColor;
  if (how == TintChange::Instant || colors.fadeDuration <= 0) {
    g->SetTint(target);
    m_Fading = false;
    return;
  }
  // Restarting a fade already heading for this colour would reset m_FadeTime and delay its end.
  if (target == m_To && m_Fading) return;
  // Starts from the tint now showing, so a fade interrupted halfway does not jump.
  m_From = g->tint();
  m_To = target;
  m_FadeTime = 0;
  m_Fading = !(m_From == m_To);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  m_PointerDown = true;
  Refresh(TintChange::Fade);
}

void Selectable::OnPointerUp(PointerEventData&) {
  m_PointerDown = false;
  Refresh(TintChange::Fade);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_PointerInside = true;
  Refresh(TintChange::Fade);
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_PointerInside = false;
  Refresh(TintChange::Fade);
}

void Selectable::Awake() {
  if (!m_Target) m_Target = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(TintChange::Instant); }

void Selectable::OnDisable() {
  // Without this, OnEnable could show Pressed for a touch that ended while disabled.
  m_PointerDown = m_PointerInside = false;
  if (Graphic* g = m_Target.get()) g->SetTint(Color::White());
  m_Fading = false;
}

void Selectable::Update() {
  // Canvas groups do not announce changes: look again each frame (a walk up registered
  // rect transforms, no component search).
  if (currentState() != m_Shown) Refresh(TintChange::Fade);
  if (!m_Fading) return;
  Graphic* g = m_Target.get();
  if (!g) {
    m_Fading = false;
    return;
  }
  m_FadeTime += Time::unscaledDeltaTime();
  float t = colors.fadeDuration > 0 ? std::min(1.0f, m_FadeTime / colors.fadeDuration) : 1.0f;
  g->SetTint(Color::Lerp(m_From, m_To, t));
  if (t >= 1) m_Fading = false;
}

}  // namespace engine
