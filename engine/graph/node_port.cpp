/*
 * Links are recorded as node id and port name, then turned into port pointers on first use, with
 * the outcome cached in the slot of the same index.
 */
#include "engine/graph/node_port.h"

#include "engine/graph/graph_node.h"
#include "engine/graph/node_graph.h"

namespace engine {

void NodePort::Connect(std::string nodeId, std::string portName) {
  m_Connections.push_back({std::move(nodeId), std::move(portName)});
  m_Resolved.emplace_back();
}

NodePort* NodePort::Resolve(size_t index) const {
  Resolved& slot = m_Resolved[index];
  if (!slot.tried) {
    // Set before the lookup, so a miss is cached too: resolve only after the far node has joined
    // the graph.
    slot.tried = true;
    const PortConnection& c = m_Connections[index];
    NodeGraph* graph = m_Node ? m_Node->graph() : nullptr;
    GraphNode* far = graph ? graph->FindNode(c.nodeId) : nullptr;
    slot.port = far ? far->GetPort(c.portName) : nullptr;
  }
  return slot.port;
}

NodePort* NodePort::ConnectionAt(size_t index) const {
  return index < m_Connections.size() ? Resolve(index) : nullptr;
}

NodePort* NodePort::Connection() const {
  for (size_t i = 0; i < m_Connections.size(); ++i)
    if (NodePort* port = Resolve(i)) return port;
  return nullptr;
}

}  // namespace engine
