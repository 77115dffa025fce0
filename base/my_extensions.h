// In-place shuffle with the one shared generator of the game (seed it in tests).
#pragma once

#include <random>
#include <utility>
#include <vector>

namespace chatgame {

class MyExtensions {
 public:
  // Created with a time-based seed when the program starts.
  static std::mt19937 rng;

  // Fisher–Yates: from the last position down to the second, swap with a uniformly drawn
  // earlier-or-same position. Lists of 0 or 1 elements draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = int(list.size());
    while (n > 1) {
      int k = std::uniform_int_distribution<int>(0, n - 1)(rng);
      --n;
      std::swap(list[size_t(k)], list[size_t(n)]);
    }
  }
};

}  // namespace chatgame
