// Where the main map hands over to screens that live outside it: the collections, the test
// list and the daily check-in. Screens of one floor never include each other, so each is set
// at boot by app/ (app/floor_links.cpp), the floor that knows both sides; while one is unset
// the map tells the player it is not there yet. (The friends screen and the slot machine live
// in hub/ beside the map, which shows them itself.)
//
// This is the pattern of every hook between floors: a struct of std::functions with one
// static instance, declared by the floor that needs the call, filled by a floor above.
#pragma once

#include <functional>

namespace chatgame {

struct MainMapLinks {
  // Push the screen onto the view stack.
  std::function<void()> pushCollection;
  std::function<void()> pushTestList;
  std::function<void()> pushDailyCheckIn;

  static MainMapLinks& Get();
};

}  // namespace chatgame
