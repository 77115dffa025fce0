// A named input or output of a graph node, with its ordered connections. A connection
// names the far node and the far port; the far port is found by name on first use and kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GraphNode;

enum class PortDirection { Input, Output };

struct PortConnection {
  std::string nodeId;    // the far node
  std::string portName;  // the far port on it
};

class NodePort {
 public:
  NodePort(std::string name, PortDirection direction, GraphNode* node)
      : m_Name(std::move(name)), m_Direction(direction), m_Node(node) {}
  NodePort(const NodePort&) = delete;
  NodePort& operator=(const NodePort&) = delete;

  const std::string& name() const { return m_Name; }
  PortDirection direction() const { return m_Direction; }
  bool isInput() const { return m_Direction == PortDirection::Input; }
  bool isOutput() const { return m_Direction == PortDirection::Output; }
  GraphNode* node() const { return m_Node; }

  const std::vector<PortConnection>& connections() const { return m_Connections; }
  // Connected means the list is not empty, even when no far end resolves.
  bool IsConnected() const { return !m_Connections.empty(); }
  // The far port of the first connection whose far end resolves; null when none does.
  NodePort* Connection() const;
  // The far port of connection `index`, or null when it does not resolve.
  NodePort* ConnectionAt(size_t index) const;

  // Appends a connection (one side only; NodeGraph::Connect makes both).
  void Connect(std::string nodeId, std::string portName);

 private:
  NodePort* Resolve(size_t index) const;

  std::string m_Name;
  PortDirection m_Direction;
  GraphNode* m_Node;
  std::vector<PortConnection> m_Connections;
  // Resolution cache, one slot per connection: resolved once, then kept.
  struct Resolved {
    bool tried = false;
    NodePort* port = nullptr;
  };
  mutable std::vector<Resolved> m_Resolved;
};

}  // namespace engine
