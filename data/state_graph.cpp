/*
 * Finds the nodes of a chat level's script, by id, by type or as its start, and passes a step on
 * to the current node.
 */
#include "data/state_graph.h"

#include "engine/core/log.h"

namespace chatgame {

void StateGraph::Continue() {
  if (!current) {
    engine::log::Warning("Graph '{}' has no current node to continue from", name());
    return;
  }
  current->MoveNext();
}

StateNode* StateGraph::StartNode() const {
  for (auto& node : nodes()) {
    auto* state = dynamic_cast<StateNode*>(node.get());
    // If A leads to B and C stands alone, A starts when listed before C.
    if (state && !state->enter->IsConnected()) return state;
  }
  return nullptr;
}

StateNode* StateGraph::FindStateNode(std::string_view id) const { return dynamic_cast<StateNode*>(FindNode(id)); }

std::vector<StateNode*> StateGraph::stateNodes() const {
  std::vector<StateNode*> out;
  out.reserve(nodes().size());
  for (auto& node : nodes())
    if (auto* state = dynamic_cast<StateNode*>(node.get())) out.push_back(state);
  return out;
}

}  // namespace chatgame
