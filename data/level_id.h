// Map level ids: an id whose decimal text begins with "200" is a mini-game level,
// "200" + two-digit scene number + two-digit level inside that scene (2000703: scene 7,
// level 3). Every other id is a story level.
#pragma once

#include <optional>
#include <string_view>

namespace chatgame {

struct MiniGameLevelId {
  int scene = 0;
  int level = 0;
};

bool IsMiniGameId(std::string_view idText);
// nullopt when the id is not a mini-game id, or is one but too short or not digits there.
std::optional<MiniGameLevelId> ParseMiniGameId(std::string_view idText);

}  // namespace chatgame
