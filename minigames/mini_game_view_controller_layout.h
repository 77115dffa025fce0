// The mini-game screen's look: the way out and the title over the world, the lead-in
// banner, the notice of a level that cannot be played, and the chat's result panels.
//
//   auto* screen = kit::Screen(canvas, "MiniGameView");
//   auto* view = screen->gameObject()->AddComponent<MiniGameViewController>();
//   BuildMiniGameViewLayout(screen, *view, "见缝插针", "mini_6");
#pragma once

#include <string_view>

namespace engine {
class RectTransform;
}

namespace chatgame {

class MiniGameViewController;

// `title` is the game's name; `icon` its map icon (shown on the notice).
void BuildMiniGameViewLayout(engine::RectTransform* screen, MiniGameViewController& view, std::string_view title,
                             std::string_view icon);

}  // namespace chatgame
