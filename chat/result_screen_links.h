// Where a chat level hands over to the result screens, which live beside the chat on the
// screens floor (results/): the game scene asks them to add themselves under its canvas,
// and the chat's result panel opens the win or the lose screen on the newest level. Set at
// boot by app/; while unset, the game scene has no result screens and the panels lead
// back to the map.
#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

namespace chatgame {

struct ResultScreenLinks {
  // Adds the win and lose screens (hidden) under the scene's canvas, over the chat screen.
  std::function<void(engine::RectTransform* canvas)> addResultScreens;
  // Each opens its screen and returns false when the scene has none.
  std::function<bool()> openWinScreen;
  std::function<bool()> openLoseScreen;

  static ResultScreenLinks& Get();
};

}  // namespace chatgame
