// Boots the engine with the game's scenes and runs it from the command line.
#pragma once

namespace chatgame {

int RunGame(int argc, char** argv);

}  // namespace chatgame
