// Where GameManager's rules hand over to the screens above the data floor: the charm
// counters' change effect when charm is gained or spent, and the screen fade every launch
// goes through, and the test driver that loads a test's file before its scene. Set at boot by app/ (the floor that knows the UI); while one is unset the
// rule still runs: no effect plays, and a launch loads its scene at once.
#pragma once

#include <functional>
#include <string>

namespace chatgame {

struct GameManagerLinks {
  // A "+N" / "-N" on every charm counter of the scene (`delta` as gained or spent).
  std::function<void(int delta)> playCharmChangeEffect;
  // Covers the screen, runs `loadScene` while covered, uncovers.
  std::function<void(std::function<void()> loadScene)> playSceneFade;
  // Loads the test's file and keeps it, with the first-time flag, for the test scene
  // (PlayTest calls it before the scene changes).
  std::function<void(const std::string& id, bool isFirstTimePlay)> loadTestFile;

  static GameManagerLinks& Get();
};

}  // namespace chatgame
