#include "results/daily_autoplay.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "results/daily_view_controller.h"
#include "widgets/simulated_ad_view.h"


namespace chatgame {

namespace {
constexpr double kLookSeconds = 1.0;
}  // namespace

void RegisterDailyAutoplay() {
  // `since`: when the panel on top was first seen this showing (negative: none on top).
  Autoplay::Register("daily", [since = -1.0](Autoplay::Context& bot) mutable {
    auto* views = ViewManager::RegisteredInstance();
    auto* panel = views ? dynamic_cast<DailyViewController*>(views->m_CurrentView.get()) : nullptr;
    if (!panel || !panel->gameObject()->activeInHierarchy()) {
      since = -1;
      return;
    }
    if (panel->isClosing()) return;
    double now = engine::Time::timeAsDouble();
    // The interstitial of the screen before may still be over the panel.
    if (since < 0 || engine::FindObjectOfTypeCached<SimulatedAdView>()) since = now;
    if (now - since < kLookSeconds) return;
    if (panel->canClaim()) {
      int day = panel->todayIndex();
      if (day >= 0 && day < int(panel->days.size()) && panel->days[size_t(day)]) bot.Tap(panel->days[size_t(day)].get());
    } else if (engine::Transform* close = panel->transform()->Find("Card/CloseBtn")) {
      bot.Tap(close->gameObject());
    }
  });
}

}  // namespace chatgame
