// Where the main map hands over to screens that live beside it: the collections, the test
// list, the daily check-in and the slot machine. Screens of one floor never include each
// other, so each is set at boot by app/ (app/floor_links.cpp),
// the floor that knows both sides; while one is unset the map tells the player it is not
// there yet, or, for the slot machine, starts the mini-game level directly.
//
// This is the pattern of every hook between floors: a struct of std::functions with one
// static instance, declared by the floor that needs the call, filled by a floor above.
#pragma once

#include <functional>
#include <string>

namespace chatgame {

struct MainMapLinks {
  // Push the screen onto the view stack.
  std::function<void()> pushCollection;
  std::function<void()> pushTestList;
  std::function<void()> pushDailyCheckIn;
  // Set the machine's target picture id, show it and call `onFinish` once it has finished.
  std::function<void(const std::string& targetId, std::function<void()> onFinish)> playSlotMachine;

  static MainMapLinks& Get();
};

}  // namespace chatgame
