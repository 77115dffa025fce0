/*
 * Ports sit in one list and are found by a linear name search; the input and output lookups filter
 * that search's result, so a name must be unique across both directions.
 */
#include "engine/graph/graph_node.h"

#include <cassert>

namespace engine {

void GraphNode::SetId(std::string id) {
  assert(!m_Graph && "GraphNode::SetId after the node joined a graph");
  m_Id = std::move(id);
}

NodePort* GraphNode::AddPort(std::string name, PortDirection direction) {
  assert(!GetPort(name) && "GraphNode: two ports with the same name");
  // Each port is its own heap object, so the returned pointer stays valid when the vector grows.
  m_Ports.push_back(std::make_unique<NodePort>(std::move(name), direction, this));
  return m_Ports.back().get();
}

NodePort* GraphNode::GetPort(std::string_view name) const {
  for (auto& port : m_Ports)
    if (port->name() == name) return port.get();
  return nullptr;
}

NodePort* GraphNode::GetInputPort(std::string_view name) const {
  NodePort* port = GetPort(name);
  return port && port->isInput() ? port : nullptr;
}

NodePort* GraphNode::GetOutputPort(std::string_view name) const {
  NodePort* port = GetPort(name);
  return port && port->isOutput() ? port : nullptr;
}

}  // namespace engine
