#include "app/game_app.h"

namespace chatgame {

int RunGame(int, char**) { return 0; }

}  // namespace chatgame
