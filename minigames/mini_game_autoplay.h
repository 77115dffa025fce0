// The demo bot on every mini-game screen: reads the success panel and taps on; at a level
// whose game cannot be played it reads the notice and goes back to the map, and since the
// map would only offer that level again, it then ends the run (exit code 3) with a line
// saying which level stopped it.
#pragma once

namespace chatgame {

inline constexpr int kAutoplayBlockedExitCode = 3;

void RegisterMiniGameAutoplay();

}  // namespace chatgame
