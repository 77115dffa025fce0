/*
 * Feeds a per-frame visibility test into one reporter that logs only on a change, so a picture
 * that stays in or out of view writes nothing more.
 */
#include "widgets/new_behaviour_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace chatgame {

// Checked after everything moved this frame, before drawing.
void NewBehaviourScript::LateUpdate() { Report(Visible()); }

// Skips the visibility test, as the graphic may still be enabled and on screen when only this
// behaviour is switched off.
void NewBehaviourScript::OnDisable() { Report(false); }

bool NewBehaviourScript::Visible() const {
  auto* graphic = GetComponent<engine::Graphic>();
  if (!graphic || !graphic->isActiveAndEnabled() || !graphic->canvas()) return false;
  engine::Rect bounds = graphic->rectTransform()->worldBounds();
  // Any overlap counts, so a picture partly past the edge is still shown.
  return bounds.Overlaps(engine::Rect(0, 0, float(engine::Screen::width()), float(engine::Screen::height())));
}

void NewBehaviourScript::Report(bool shown) {
  if (shown == m_Shown) return;
  m_Shown = shown;
  engine::log::Info(shown ? "shown" : "hidden");
}

}  // namespace chatgame
