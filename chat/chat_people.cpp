/*
 * Turns a chat's record into the names and portraits of its two speakers, with the player's
 * picture chosen by a function that also works without a record.
 */
#include "chat/chat_people.h"

#include "data/content_json.h"
#include "data/resource_manager.h"
#include "engine/storage/settings_store.h"

#include <nlohmann/json.hpp>

namespace chatgame {

std::shared_ptr<engine::Sprite> ChatPlayerAvatar(const std::string& playerName) {
  ResourceManager* resources = ResourceManager::Instance();
  engine::SettingsStore& settings = engine::Settings();
  std::shared_ptr<engine::Sprite> avatar;
  if (settings.HasKey("curAvatar")) avatar = resources->GetAvatar(settings.GetInt("curAvatar"));
  else if (playerName.empty()) avatar = resources->GetAvatar(0);
  else avatar = resources->GetSprite(playerName);
  // Covers a saved avatar number or a player name that yields no sprite.
  if (!avatar) avatar = resources->GetAvatar(0);  // a face rather than a hole
  return avatar;
}

// A record that is not an object leaves both names empty: npcAvatar stays null, and the player
// gets the saved avatar or avatar 0.
ChatPeople ChatPeople::Of(const nlohmann::json& record) {
  ChatPeople people;
  if (record.is_object()) {
    if (record.contains("npc")) people.npc = TextOf(record["npc"]);
    if (record.contains("myName")) people.player = TextOf(record["myName"]);
  }
  if (!people.npc.empty()) people.npcAvatar = ResourceManager::Instance()->GetSprite(people.npc);
  people.playerAvatar = ChatPlayerAvatar(people.player);
  return people;
}

}  // namespace chatgame
