/*
 * An id that parses as a number goes straight to the level lookup; otherwise the friends are tried
 * in order by name prefix.
 */
#include "chat/chat_graphs.h"

#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/state_graph.h"

namespace chatgame {

std::shared_ptr<StateGraph> FindChatGraph(std::string_view chatId) {
  DataManager* data = DataManager::Instance();
  if (std::optional<int> id = ParseDecimalInt(chatId)) return data->GetLevelFileById(*id);
  for (const FriendData& f : data->friendDatas) {
    if (f.name.empty() || chatId.substr(0, f.name.size()) != f.name) continue;
    std::optional<int> number = ParseDecimalInt(chatId.substr(f.name.size()));
    // Chat numbers start at 1: with three files, "小宇3" gives levelFiles[2], while "小宇4" moves on
    // to the next friend.
    if (number && *number >= 1 && size_t(*number) <= f.levelFiles.size()) return f.levelFiles[size_t(*number - 1)];
  }
  return nullptr;
}

}  // namespace chatgame
