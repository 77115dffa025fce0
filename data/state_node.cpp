/*
 * Moves a level script from one chat node to the next. The graph holds the one current node:
 * entering a node makes it current, and a step is taken only from the node that is.
 */
#include "data/state_node.h"

#include "data/state_graph.h"
#include "engine/core/log.h"

namespace chatgame {

StateNode::StateNode(std::string id)
    : GraphNode(std::move(id)),
      enter(AddInputPort("enter")),
      exit(AddOutputPort("exit")),
      right(AddOutputPort("right")),
      wrong(AddOutputPort("wrong")),
      a(AddOutputPort("a")),
      b(AddOutputPort("b")) {}

// Null when the node is in no graph or in one of another type, so callers test it before use.
StateGraph* StateNode::stateGraph() const { return dynamic_cast<StateGraph*>(graph()); }

void StateNode::MoveNext() {
  StateGraph* owner = stateGraph();
  if (!owner || owner->current != this) {
    engine::log::Warning("Node isn't active");
    return;
  }
  StateNode* next = Follow(exit);
  if (!next) {
    // No connection, or none that resolves: either way there is nowhere to go.
    engine::log::Warning("Node isn't connected");
    return;
  }
  // Entering the next node is what moves `current`; the early returns above leave it where it was.
  next->OnEnter();
}

void StateNode::OnEnter() {
  if (StateGraph* owner = stateGraph()) owner->current = this;
}

// A null port, an unconnected one and a far node of another type all give null.
StateNode* StateNode::Follow(const engine::NodePort* port) {
  engine::NodePort* far = port ? port->Connection() : nullptr;
  return far ? dynamic_cast<StateNode*>(far->node()) : nullptr;
}

const char* ToString(BubbleType type) {
  switch (type) {
    case BubbleType::消息: return "消息";
    case BubbleType::带选项的消息: return "带选项的消息";
    case BubbleType::猜图: return "猜图";
    case BubbleType::对错题: return "对错题";
    case BubbleType::结算: return "结算";
  }
  // Reached only by a number outside the enumeration, cast to it.
  return "?";
}

const char* ToString(GameResult result) { return result == GameResult::失败 ? "失败" : "成功"; }

}  // namespace chatgame
