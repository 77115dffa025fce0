/*
 * Loads a stored trail, compares its graph version with the graph given, then replays its choices
 * with WalkChat and returns the walk. A trail that fails either test is deleted with its reason,
 * so it is not tried again at the next call.
 */
#include "chat/chat_resume.h"

#include "chat/chat_graphs.h"
#include "data/state_graph.h"
#include "engine/core/log.h"

namespace chatgame {

std::optional<ResumableChat> FindResumableChat(std::string_view levelId, const StateGraph& graph) {
  std::optional<ChatTrail> trail = chat_trails::LoadOpen();
  if (!trail) return std::nullopt;
  if (trail->levelId != levelId) {
    if (!FindChatGraph(trail->levelId))
      chat_trails::DropOpen("it names chat " + trail->levelId + ", which this version does not have");
    return std::nullopt;
  }
  // Tested before the walk: old choice indexes could still fit an edited graph and replay
  // different replies.
  if (trail->graphVersion != ChatGraphVersion(graph)) {
    chat_trails::DropOpen("chat " + trail->levelId + " has changed since it was left; it starts from the beginning");
    return std::nullopt;
  }
  ChatWalk walk = WalkChat(graph, trail->choices);
  if (!walk.fits()) {
    chat_trails::DropOpen("its choices do not fit chat " + trail->levelId + ": " + walk.problem);
    return std::nullopt;
  }
  return ResumableChat{std::move(*trail), std::move(walk)};
}

std::optional<ChatWalk> FindFinishedChat(std::string_view levelId, const StateGraph& graph) {
  std::optional<ChatTrail> path = chat_trails::LoadFinished(levelId);
  if (!path) return std::nullopt;
  if (path->graphVersion != ChatGraphVersion(graph)) {
    chat_trails::DropFinished(levelId, "the chat has changed since it was played");
    return std::nullopt;
  }
  ChatWalk walk = WalkChat(graph, path->choices);
  // A walk can fit and still be waiting at a decision; such a path has no end to read.
  if (!walk.fits() || !walk.ended) {
    chat_trails::DropFinished(levelId, walk.fits() ? "it stops before the end" : walk.problem);
    return std::nullopt;
  }
  return walk;
}

}  // namespace chatgame
