// The demo bot's driver for the chat screen: reads the intro card, answers as a player
// would once the replies have popped in (reply A with seed 0, seeded picks otherwise),
// and taps the result panel; saves a screenshot at each of those moments.
#pragma once

namespace chatgame {

void RegisterChatAutoplay();

}  // namespace chatgame
