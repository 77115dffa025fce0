// The demo bot's driver for the friends screen: it plays a free chat, unlocks a friend
// it can afford with charm (which starts the first chat), now and then (with simulated ads)
// takes a video for a friend or a later chat, and otherwise goes back to the map. The map's
// driver asks FriendsWorthOpening before it presses start.
#pragma once

namespace chatgame {

class MainViewController;

void RegisterFriendsAutoplay();
// True when the friends screen has something the bot could do and it has not looked at
// the friends since this map started.
bool FriendsWorthOpening(const MainViewController& map, bool adsSimulated);

}  // namespace chatgame
