// The demo bot's drivers for the main map (once the map has settled, it looks in on the
// friends when they have something to do, otherwise it presses start) and for the friends
// screen.
#pragma once

namespace chatgame {

void RegisterMapAutoplay();

}  // namespace chatgame
