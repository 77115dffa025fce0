// The demo bot at the needle game: it watches the turning disc and taps when a needle
// fired now would land in a free gap (seed 0 always waits for one). With another seed it
// sometimes misjudges one needle of its first attempts, fails, and wins a later attempt.
// Pictures: the game in play, a failed attempt.
#pragma once

namespace chatgame {

void RegisterShootNeedlesAutoplay();

}  // namespace chatgame
