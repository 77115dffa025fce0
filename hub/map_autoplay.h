// The demo bot's drivers for the main map (once the map has settled, it looks in on the
// friends when they have something to do, otherwise it presses start), for the friends
// screen, and for the slot machine that may come up before a mini-game level.
#pragma once

namespace chatgame {

void RegisterMapAutoplay();

}  // namespace chatgame
