/*
 * Holds the one shared set of hooks, created empty on first use.
 */
#include "hub/main_map_links.h"

namespace chatgame {

MainMapLinks& MainMapLinks::Get() {
  static MainMapLinks links;
  return links;
}

}  // namespace chatgame
