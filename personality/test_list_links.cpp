/*
 * Keeps one shared set of links, created on first use.
 */
#include "personality/test_list_links.h"

namespace chatgame {

TestListLinks& TestListLinks::Get() {
  static TestListLinks links;
  return links;
}

}  // namespace chatgame
