// The result screens' links to the toast, charm counters and the level outcome.
#include "results/result_feedback.h"

#include "base/utils.h"
#include "data/game_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "widgets/charm_view.h"
#include "widgets/coin_effect.h"
#include "widgets/toast_view_controller.h"

namespace chatgame::result_feedback {

namespace {
// Passes the result screens' requests on to the toast, the charm counters and the level outcome.
// The one sequence with timing is the coin burst: the coins arrive, the first counter counts up,
// then all counters refresh. It changes only what is displayed; the caller has already paid the
// charm.
constexpr float kCountUpSeconds = 1.0f;
// Must stay longer than kCountUpSeconds, or the refresh would cut into the count.
constexpr float kRefreshDelay = 1.1f;
}  // namespace

void ShowToast(const std::string& text) { ToastViewController::ShowWithText(text); }

void RefreshCharmCounters() { CharmView::UpdateAll(); }

void FlyCoinsToCharmCounter(engine::Vec3 worldPosition, int gain) {
  CharmView* counter = engine::FindObjectOfType<CharmView>();
  if (!counter) {
    engine::log::Warning("No charm counter on screen for the coin burst");
    return;
  }
  CoinEffect* burst = CoinEffect::Spawn(counter->transform(), worldPosition);
  if (!burst) return;
  // The counter may disappear while the coins fly, so it is tested on arrival and again at each
  // step of the count.
  engine::Ref<CharmView> target(counter);
  burst->onReached = [target, gain] {
    if (!target) return;
    // Taken on arrival, not at launch: a counter then showing 80 with a gain of 20 runs to 100.
    int from = target->Value();
    engine::tweens::Int([target](int value) { if (target) target->SetValue(value); }, from, from + gain, kCountUpSeconds)
        .SetTarget(target.get());
    Utils::DelayToExecute(kRefreshDelay, [] { CharmView::UpdateAll(); });
  };
}

std::optional<GameSuccessData> LevelSuccessData() { return GameManager::Instance()->levelOutcome.gameSuccessData; }

}  // namespace chatgame::result_feedback
