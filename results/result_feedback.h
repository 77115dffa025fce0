// What the result screens ask of the rest of the game: the toast, the charm counters and
// the coin burst into them, and what the level just finished earned. (Sounds go through
// widgets/sounds.h like every screen's.)
#pragma once

#include "data/game_success_data.h"
#include "engine/core/math.h"

#include <optional>
#include <string>

namespace chatgame::result_feedback {

void ShowToast(const std::string& text);
// Every charm counter on screen shows the stored balance again.
void RefreshCharmCounters();
// Coins fly from `worldPosition` into the first charm counter; when they arrive it counts
// up by `gain` over 1 s, and 1.1 s later every counter shows the store again.
void FlyCoinsToCharmCounter(engine::Vec3 worldPosition, int gain);
// What the level just finished earned (GameManager's LevelOutcome; empty when nothing).
std::optional<GameSuccessData> LevelSuccessData();

}  // namespace chatgame::result_feedback
