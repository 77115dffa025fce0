// Where the test list reaches the main map, a screen beside it on the screens floor: the
// map is hidden while the list is up (nothing of it shows, and it is not drawn) and shown
// again when the list closes. Set at boot by app/ (app/floor_links.cpp); while unset the
// map simply stays under the list.
#pragma once

#include <functional>

namespace chatgame {

struct TestListLinks {
  std::function<void(bool visible)> showMainMap;

  static TestListLinks& Get();
};

}  // namespace chatgame
