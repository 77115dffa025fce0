/*
 * Nodes are held twice: an owning list in authoring order and an id index of plain pointers into
 * it. Links are stored as names on both ports.
 */
#include "engine/graph/node_graph.h"

#include <cassert>

namespace engine {

GraphNode* NodeGraph::AddNode(std::unique_ptr<GraphNode> node) {
  assert(node && "NodeGraph::AddNode of a null node");
  // Tested before the node is touched, so a taken id leaves the graph unchanged.
  if (m_ById.count(node->id())) return nullptr;
  node->m_Graph = this;
  GraphNode* raw = node.get();
  m_ById.emplace(raw->id(), raw);
  m_Nodes.push_back(std::move(node));
  return raw;
}

GraphNode* NodeGraph::FindNode(std::string_view id) const {
  auto it = m_ById.find(std::string(id));
  return it == m_ById.end() ? nullptr : it->second;
}

void NodeGraph::Connect(NodePort& output, NodePort& input) {
  assert(output.isOutput() && input.isInput() && "NodeGraph::Connect runs from an output to an input");
  output.Connect(input.node()->id(), input.name());
  input.Connect(output.node()->id(), output.name());
}

}  // namespace engine
