// The graph of a chat by its id, as the launches build it: a story level's id is its
// level id ("1007"), a friend chat's id the friend's name and the chat number ("小宇2").
#pragma once

#include <memory>
#include <string_view>

namespace chatgame {

class StateGraph;

// None when the game has no such chat.
std::shared_ptr<StateGraph> FindChatGraph(std::string_view chatId);

}  // namespace chatgame
