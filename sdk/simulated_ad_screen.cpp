/*
 * Keeps one process-wide opener and forwards each request for an ad screen to it; while none is
 * set, a request logs an error, returns null and drops its onClosed uncalled.
 */
#include "sdk/simulated_ad_screen.h"

#include "engine/core/log.h"

namespace chatgame {

namespace {
SimulatedAdScreen::Opener& openerSlot() {
  static SimulatedAdScreen::Opener opener;
  return opener;
}
}  // namespace

void SimulatedAdScreen::SetOpener(Opener opener) { openerSlot() = std::move(opener); }

SimulatedAdScreen* SimulatedAdScreen::Open(Kind kind, float seconds, std::function<void(Outcome)> onClosed) {
  if (!openerSlot()) {
    engine::log::Error("Pelagor simulator: no ad screen to open (none was set at boot)");
    return nullptr;
  }
  return openerSlot()(kind, seconds, std::move(onClosed));
}

}  // namespace chatgame
