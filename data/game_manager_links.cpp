/*
 * Holds the one shared set of links, created on first use.
 */
#include "data/game_manager_links.h"

namespace chatgame {

GameManagerLinks& GameManagerLinks::Get() {
  static GameManagerLinks links;
  return links;
}

}  // namespace chatgame
