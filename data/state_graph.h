// A chat level's script: StateNodes in authoring order (the order decides the start
// node), the level's kind for the map icon, and the node being shown now.
#pragma once

#include "data/state_node.h"
#include "engine/graph/node_graph.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

class StateGraph : public engine::NodeGraph {
 public:
  enum class GameType : int32_t { 默认类型 = 0, 特殊类型 = 1 };

  GameType gameType = GameType::默认类型;
  StateNode* current = nullptr;  // run-time state, written by the driver
  std::string typeName;          // class-icon sprite when gameType is 特殊类型
  std::string file;              // the file it was read from, for messages

  // Steps the current node along its `exit` (MoveNext of `current`).
  void Continue();
  // The first node, in node order, whose `enter` has no connection; null when every
  // node is entered from somewhere.
  StateNode* StartNode() const;

  StateNode* AddStateNode(std::unique_ptr<StateNode> node) { return Add(std::move(node)); }
  StateNode* FindStateNode(std::string_view id) const;
  std::vector<StateNode*> stateNodes() const;
};

}  // namespace chatgame
