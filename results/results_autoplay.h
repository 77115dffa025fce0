// The demo bot's driver for the result screens: on a win it continues, or (with simulated
// ads, now and then) takes the bonus video and waits for it; on a loss it continues.
#pragma once

namespace chatgame {

// Registers the "results" driver with Autoplay (called once at boot).
void RegisterResultsAutoplay();

}  // namespace chatgame
