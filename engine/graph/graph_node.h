// A node of a NodeGraph: an id unique in its graph, a back-reference to the graph, and
// named ports in declaration order. Subclasses declare their ports in their constructor.
#pragma once

#include "engine/graph/node_port.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NodeGraph;

class GraphNode {
 public:
  explicit GraphNode(std::string id = {}) : m_Id(std::move(id)) {}
  virtual ~GraphNode() = default;
  GraphNode(const GraphNode&) = delete;
  GraphNode& operator=(const GraphNode&) = delete;

  const std::string& id() const { return m_Id; }
  // Only before the node joins a graph (the graph indexes nodes by id).
  void SetId(std::string id);
  NodeGraph* graph() const { return m_Graph; }

  const std::vector<std::unique_ptr<NodePort>>& ports() const { return m_Ports; }
  NodePort* GetPort(std::string_view name) const;
  // Null when there is no port of that name and direction.
  NodePort* GetInputPort(std::string_view name) const;
  NodePort* GetOutputPort(std::string_view name) const;

  // The value a node offers on a port; empty unless a subclass says otherwise.
  virtual std::any GetValue(const NodePort& port) const { return {}; }

 protected:
  NodePort* AddInputPort(std::string name) { return AddPort(std::move(name), PortDirection::Input); }
  NodePort* AddOutputPort(std::string name) { return AddPort(std::move(name), PortDirection::Output); }

 private:
  friend class NodeGraph;
  NodePort* AddPort(std::string name, PortDirection direction);

  std::string m_Id;
  NodeGraph* m_Graph = nullptr;
  std::vector<std::unique_ptr<NodePort>> m_Ports;
};

}  // namespace engine
