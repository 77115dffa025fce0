// Where a chat level's result panel leads on the newest level: the win or the lose screen
// of the game scene. Each returns false when the scene has no such screen, so the caller
// can go back to the map instead.
#pragma once

namespace chatgame {

bool OpenWinScreen();
bool OpenLoseScreen();

}  // namespace chatgame
