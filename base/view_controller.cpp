/*
 * Fits a screen to the display, answers the back key and passes hide and destroy on to the owner's
 * callbacks. Start shifts the bars by the safe-area insets first and then sizes the body from
 * where the bars ended up, so that order matters. Both steps measure against the canvas that
 * GetUICanvas finds by tag on each call.
 */
#include "base/view_controller.h"

#include "base/back_key.h"
#include "base/view_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/ui/ui.h"

#include <cmath>

namespace chatgame {

engine::RectTransform* ViewController::GetUICanvas() {
  engine::GameObject* canvas = engine::FindWithTag("UICanvas");
  auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
  if (!rect) engine::log::Error("UI Canvas is null");
  return rect;
}

void ViewController::Start() { FitToSafeArea(); }

// The bars move relative to where they stand, so a second call would shift them by the insets
// again.
void ViewController::FitToSafeArea() {
  // Insets of the display that screens must keep clear of (a notch above, a home bar below),
  // in canvas units. The top bar moves down by the top inset and the bottom bar up by the
  // bottom inset.
  engine::Rect safe = engine::Screen::safeArea();
  float displayHeight = float(engine::Screen::height());
  float topInset = displayHeight - safe.yMax();
  float bottomInset = safe.yMin();
  if ((topInset > 0 || bottomInset > 0) && displayHeight > 0) {
    if (auto* canvas = GetUICanvas()) {
      // Turns display pixels into canvas units: a 1920-unit canvas on a 2400-pixel display gives
      // 0.8, so a 100-pixel inset moves a bar by 80.
      float s = canvas->rect().height / displayHeight;
      if (m_Top) m_Top->SetAnchoredPosition(m_Top->anchoredPosition() - engine::Vec2(0, s * topInset));
      if (m_Bottom) m_Bottom->SetAnchoredPosition(m_Bottom->anchoredPosition() + engine::Vec2(0, s * bottomInset));
    }
  }
  if (m_Body) AdjustBodyHeightAndPosition();
}

void ViewController::AdjustBodyHeightAndPosition() {
  if (!m_Body) return;
  auto* canvas = GetUICanvas();
  float canvasHeight = canvas ? canvas->rect().height : 1920.0f;
  float topY = m_Top ? m_Top->anchoredPosition().y : 0.0f;
  // With a 1920 canvas, the top bar at -80 and a 120-high bottom bar at 40, the body gets 1920 -
  // 80 - 160 = 1680.
  float height = canvasHeight - std::fabs(topY);
  if (m_Bottom) height -= std::fabs(m_Bottom->anchoredPosition().y) + m_Bottom->rect().height;
  m_Body->SetAnchoredPosition({0, topY});
  m_Body->SetSizeDelta({0, height});
  engine::ui::UpdateLayout(m_Body->gameObject());
}

bool ViewController::OnBack() {
  ViewManager* views = ViewManager::RegisteredInstance();
  bool current = views && views->m_CurrentView == this;
  bool over = back_key::HasScreenBelow(this) || (current && views->m_Queue.size() > 1);
  if (!over) return false;
  // Pop updates the queue and m_CurrentView as well; hiding the screen alone would leave both
  // pointing at it.
  if (current) ViewManager::Pop();
  else gameObject()->SetActive(false);
  return true;
}

void ViewController::OnDisable() {
  if (OnViewDisable) OnViewDisable();
}

void ViewController::OnDestroy() {
  if (OnViewDestroy) OnViewDestroy();
}

}  // namespace chatgame
