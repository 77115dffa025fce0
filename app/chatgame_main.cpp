// The chatgame executable: everything lives in the game library.
#include "app/game_app.h"

int main(int argc, char** argv) { return chatgame::RunGame(argc, argv); }
