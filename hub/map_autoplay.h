// The demo bot's driver for the main map: once the map has settled, it presses start
// (and registers the slot machine's driver, which takes over before a mini-game level).
#pragma once

namespace chatgame {

void RegisterMapAutoplay();

}  // namespace chatgame
