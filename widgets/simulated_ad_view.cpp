// The ad simulator's video screen: plays for its duration on the frame clock, then closes.
#include "widgets/simulated_ad_view.h"

#include "base/back_key.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

SimulatedAdView* SimulatedAdView::Open(Kind kind, float seconds, std::function<void(Outcome)> onClosed) {
  engine::RectTransform* canvas = engine::ui::CreateCanvas("SimulatedAdCanvas", kSortingOrder);
  // An ad covers whatever happens behind it, a scene change included.
  engine::DontDestroyOnLoad(canvas->gameObject());
  auto* view = canvas->gameObject()->AddComponent<SimulatedAdView>();
  // Must be set before the layout is built, which reads the kind to choose its icon and texts.
  view->m_Kind = kind;
  // The minimum of 0.1 seconds keeps Refresh from dividing by zero.
  view->m_Duration = std::max(seconds, 0.1f);
  view->m_OnClosed = std::move(onClosed);
  BuildSimulatedAdViewLayout(*view);
  view->Refresh();
  return view;
}

void SimulatedAdView::Register() { SimulatedAdScreen::SetOpener(&SimulatedAdView::Open); }

void SimulatedAdView::Awake() {
  engine::Ref<SimulatedAdView> self(this);
  m_BackOverlay = back_key::AddOverlay([self] { return self && self->OnBackKey(); });
}

// Returning true uses up the key; once closed, the view lets it pass on.
bool SimulatedAdView::OnBackKey() {
  if (m_Closed) return false;
  if (m_Kind == Kind::Interstitial) OnClickCloseBtn();
  return true;
}

float SimulatedAdView::remaining() const { return std::max(0.0f, m_Duration - m_Elapsed); }

void SimulatedAdView::Update() {
  if (m_Closed) return;
  m_Elapsed += engine::Time::unscaledDeltaTime();
  Refresh();
  // Comes after Refresh, so the bar is full and the countdown at 0 when the view closes.
  if (m_Elapsed >= m_Duration) Close(Outcome::Watched);
}

void SimulatedAdView::Refresh() {
  if (progressFill) progressFill->SetFillAmount(std::min(1.0f, m_Elapsed / m_Duration));
  // Rounded up: 2.1 seconds left reads 3, and 0 appears only when the time is over.
  if (countdownText) countdownText->SetText(std::to_string(int(std::ceil(remaining()))));
}

void SimulatedAdView::OnClickCloseBtn() {
  if (m_Closed) return;
  // An interstitial counts as watched even when closed early.
  bool early = m_Kind == Kind::RewardVideo && m_Elapsed < m_Duration;
  Close(early ? Outcome::ClosedEarly : Outcome::Watched);
}

// Raises m_Closed before destroying the object, so OnDestroy does not report a second outcome. The
// callback is moved to a local and runs last, when the view has finished its own work.
void SimulatedAdView::Close(Outcome outcome) {
  m_Closed = true;
  auto onClosed = std::move(m_OnClosed);
  m_OnClosed = nullptr;
  engine::Destroy(gameObject());
  if (onClosed) onClosed(outcome);
}

// Removes the back key overlay however the view ended. If the object was destroyed without Close,
// the owner still gets its one call, with Gone.
void SimulatedAdView::OnDestroy() {
  back_key::RemoveOverlay(m_BackOverlay);
  if (m_Closed) return;
  m_Closed = true;
  auto onClosed = std::move(m_OnClosed);
  m_OnClosed = nullptr;
  if (onClosed) onClosed(Outcome::Gone);
}

}  // namespace chatgame
