// The result screens' links to sound, toast, charm counters and the level driver.
#include "results/result_feedback.h"

#include "chat/game.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace chatgame::result_feedback {

void PlaySound(const std::string& name) { engine::log::Info("Result sound: {}", name); }

void ShowToast(const std::string& text) { engine::log::Info("Toast: {}", text); }

void RefreshCharmCounters() {}

void FlyCoinsToCharmCounter(engine::Vec3 worldPosition, int gain) {}

std::optional<GameSuccessData> LevelDriverSuccessData() {
  if (Game* driver = engine::FindObjectOfType<Game>()) return driver->gameSuccessData;
  return std::nullopt;
}

}  // namespace chatgame::result_feedback
