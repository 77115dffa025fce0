// The demo bot at the scratch-off game: it rubs the card in sweeps, row by row from the top,
// each row a drag a little past both edges, alternating direction, until the layer is
// gone (a second pass between the rows takes what the first missed). Pictures: the card
// half scratched, and the moment it is won.
#pragma once

namespace chatgame {

void RegisterWipeGameAutoplay();

}  // namespace chatgame
