// Which stored trail a chat may use: the half-way trail to resume a chat, or the last path
// of a finished chat to read it again. A trail is used only when it was made on the very
// graph the chat has now and walks through it to a decision (resume) or to its end (read
// again); one that does not is dropped with a log line, and the chat starts from its
// beginning or offers nothing to read.
#pragma once

#include "chat/chat_trail.h"
#include "chat/chat_walk.h"

#include <optional>
#include <string_view>

namespace chatgame {

class StateGraph;

struct ResumableChat {
  ChatTrail trail;
  ChatWalk walk;
};

// The chat `levelId` (playing `graph`) was left half-way: where it stood. A trail of another
// chat the game has is left alone; one naming a chat the game does not have is dropped.
std::optional<ResumableChat> FindResumableChat(std::string_view levelId, const StateGraph& graph);

// The path the finished chat `levelId` last took through `graph`, walked to its end.
std::optional<ChatWalk> FindFinishedChat(std::string_view levelId, const StateGraph& graph);

}  // namespace chatgame
