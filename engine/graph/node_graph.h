// A graph of nodes in authoring order. It owns its nodes; node ids are unique in it.
#pragma once

#include "engine/graph/graph_node.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class NodeGraph {
 public:
  NodeGraph() = default;
  virtual ~NodeGraph() = default;
  NodeGraph(const NodeGraph&) = delete;
  NodeGraph& operator=(const NodeGraph&) = delete;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  const std::vector<std::unique_ptr<GraphNode>>& nodes() const { return m_Nodes; }
  // Takes the node and returns it; null (and the node dropped) when its id is taken.
  GraphNode* AddNode(std::unique_ptr<GraphNode> node);
  template <class T>
  T* Add(std::unique_ptr<T> node) {
    return static_cast<T*>(AddNode(std::move(node)));
  }
  GraphNode* FindNode(std::string_view id) const;

  // Connects an output port to an input port on both sides.
  static void Connect(NodePort& output, NodePort& input);

 private:
  std::string m_Name;
  std::vector<std::unique_ptr<GraphNode>> m_Nodes;
  std::unordered_map<std::string, GraphNode*> m_ById;
};

}  // namespace engine
