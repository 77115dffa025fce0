// Every mini-game scene of the build by its scene number, and the stand-in for a mini-game
// whose game is not built yet. A new game replaces its stand-in by naming its builder in
// the table of mini_game_scenes.cpp.
#pragma once

namespace chatgame {

// Also registers the demo bot's drivers of the mini-games.
void RegisterMiniGameScenes();

}  // namespace chatgame
