// The demo bot at the ball game: it opens the pens from the top down, one paddle at a
// time, dragging each aside as a player would and waiting for the lamps to settle before
// the next, so grey lamps land on lit ones and the jar's pen opens last. With a seed it
// may open the lowest pen first on its first attempt, fail, and win the next.
// Pictures: the game in play, a failed attempt.
#pragma once

namespace chatgame {

void RegisterPhysicsGameAutoplay();

}  // namespace chatgame
