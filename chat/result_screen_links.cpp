/*
 * Holds the one shared set of links, created on the first Get().
 */
#include "chat/result_screen_links.h"

namespace chatgame {

ResultScreenLinks& ResultScreenLinks::Get() {
  static ResultScreenLinks links;
  return links;
}

}  // namespace chatgame
