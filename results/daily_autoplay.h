// The demo bot's driver for the check-in panel: after a look it claims today's reward, or
// closes the panel when there is nothing to claim.
#pragma once

namespace chatgame {

void RegisterDailyAutoplay();

}  // namespace chatgame
