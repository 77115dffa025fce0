// The pictures of the mini-games: one sprite sheet per game in the resources
// ("Atlas/minigame_needle"), loaded on first use and kept while the display lasts.
//
//   auto disc = MiniGameSprites::Get("Atlas/minigame_needle", "needle_disc_1");   // null when missing
#pragma once

#include "engine/render/sprite.h"

#include <memory>
#include <string_view>

namespace chatgame {

class MiniGameSprites {
 public:
  // The sprite of that name in the sheet, or null (the caller reports what is missing).
  static std::shared_ptr<engine::Sprite> Get(std::string_view sheet, std::string_view name);
  // Drops every loaded sheet (tests that swap content).
  static void Clear();
};

}  // namespace chatgame
