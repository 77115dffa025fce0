// The demo bot's driver for the chat screen: reads the intro card, answers as a player
// would once the replies have popped in (reply A with seed 0, seeded picks otherwise),
// and taps the result panel; saves a screenshot at each of those moments. A chat left
// half-way is resumed. On the reading tour it also leaves one chat half-way, and reads the
// chat opened from the map again (scrolls it, then goes back).
#pragma once

namespace chatgame {

void RegisterChatAutoplay();

}  // namespace chatgame
