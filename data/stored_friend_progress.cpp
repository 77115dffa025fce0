#include "data/stored_friend_progress.h"

#include "data/content_json.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace chatgame {

void ApplyStoredFriendProgressText(std::vector<FriendData>& friends, std::string_view text) {
  using nlohmann::json;
  json stored = json::parse(text, nullptr, false);
  if (stored.is_discarded() || !stored.is_array()) {
    // The stored text stays as it is; the authored progress is used until the next save.
    engine::log::Error("Stored \"FriendDatas\" is not a JSON array: '{}'; every friend keeps its authored progress",
                       engine::log::Cut(text));
    return;
  }
  for (size_t i = 0; i < stored.size(); ++i) {
    const json& entry = stored[i];
    auto id = entry.is_object() && entry.contains("id") ? IntOf(entry["id"]) : std::nullopt;
    auto progress = entry.is_object() && entry.contains("progress") ? IntOf(entry["progress"]) : std::nullopt;
    if (!id || !progress) {
      engine::log::Error("Stored \"FriendDatas\" entry {} is not an id and a progress: {}; it is skipped", i + 1,
                         engine::log::Cut(entry.dump(-1, ' ', false, json::error_handler_t::replace)));
      continue;
    }
    FriendData* friendData = nullptr;
    for (auto& f : friends)
      if (f.id == *id) {
        friendData = &f;  // the first with the id, as every lookup
        break;
      }
    if (!friendData) {
      engine::log::Warning("Stored \"FriendDatas\" names friend {}, who is not in this version; the next save drops it", *id);
      continue;
    }
    int value = *progress;
    int chats = int(friendData->levelFiles.size());
    if (value < -1 || value > chats) {
      // Out of range would index past the chat list; keep the nearest meaningful value.
      int clamped = value < -1 ? -1 : chats;
      engine::log::Warning("Stored progress {} of friend {} is outside -1..{}; {} is used", value, *id, chats, clamped);
      value = clamped;
    }
    friendData->progress = value;
  }
}

}  // namespace chatgame
