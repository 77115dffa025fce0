// The demo bot at the red-dot game: it watches the characters, and a moment after a dot
// shows on one (a human reaction, a little longer with some seeds) it taps that character,
// one tap at a time. On level 1 that is the guide's dot first. Pictures: the game with
// dots showing.
#pragma once

namespace chatgame {

void RegisterReddotAutoplay();

}  // namespace chatgame
