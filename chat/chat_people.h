// Who talks in a chat, from its record in the main data table ("npc", "myName"): the NPC's
// name and portrait, the player's name and avatar (the avatar the player chose, else the
// record's, else avatar 0).
#pragma once

#include "engine/render/sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace chatgame {

struct ChatPeople {
  std::string npc;
  std::shared_ptr<engine::Sprite> npcAvatar;
  std::string player;
  std::shared_ptr<engine::Sprite> playerAvatar;

  static ChatPeople Of(const nlohmann::json& record);
};

// The player's avatar in a chat where the player is called `playerName`.
std::shared_ptr<engine::Sprite> ChatPlayerAvatar(const std::string& playerName);

}  // namespace chatgame
