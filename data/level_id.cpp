/*
 * Splits a mini-game level's id text into scene and level numbers by fixed character positions.
 */
#include "data/level_id.h"

namespace chatgame {

bool IsMiniGameId(std::string_view idText) { return idText.substr(0, 3) == "200"; }

std::optional<MiniGameLevelId> ParseMiniGameId(std::string_view idText) {
  // Seven is 3 + 2 + 2; further characters are ignored, so "20007031" gives scene 7, level 3.
  if (!IsMiniGameId(idText) || idText.size() < 7) return std::nullopt;
  auto twoDigits = [&](size_t at) -> int {
    char high = idText[at], low = idText[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return -1;
    return (high - '0') * 10 + (low - '0');
  };
  MiniGameLevelId id{twoDigits(3), twoDigits(5)};
  if (id.scene < 0 || id.level < 0) return std::nullopt;
  return id;
}

}  // namespace chatgame
