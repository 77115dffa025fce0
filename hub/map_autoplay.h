// The demo bot's driver for the main map: once the map has settled, it presses start.
#pragma once

namespace chatgame {

void RegisterMapAutoplay();

}  // namespace chatgame
