// The demo bot at the line game: it finds a free way through the maze, presses in the
// start area and traces it to the goal at a finger's pace (seed 0 never slips). With
// another seed it may slip into a wall on its first attempt, fail, and trace the way again.
// Pictures: the game in play, a failed attempt.
#pragma once

namespace chatgame {

void RegisterDrawLineAutoplay();
// Whether the bot with this seed slips on its first attempt (seed 0 never does).
bool DrawLineBotSlips(unsigned seed);

}  // namespace chatgame
