// The demo bot's driver for the collection and its viewers.
#pragma once

namespace chatgame {

void RegisterCollectionAutoplay();

}  // namespace chatgame
