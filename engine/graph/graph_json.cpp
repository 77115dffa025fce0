/*
 * Turns a JSON array into graph nodes and connections in two passes. The first creates and adds
 * the nodes, keeping each beside its JSON object; the second connects their output ports, so a
 * node can lead to one listed after it. A problem goes to the issue sink with a node id or
 * position, and the remaining entries are still read.
 */
#include "engine/graph/graph_json.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

namespace {

void connectPort(NodeGraph& graph, NodePort& port, const nlohmann::json& targets, const std::string& targetPort,
                 const GraphIssueSink& issue) {
  const std::string& from = port.node()->id();
  if (!targets.is_array()) {
    issue(from, fmt::format("port '{}' must be a list of node ids; it is left unconnected", port.name()));
    return;
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& target = targets[i];
    if (!target.is_string()) {
      issue(from, fmt::format("port '{}': entry {} is not a node id; it is skipped", port.name(), i + 1));
      continue;
    }
    std::string targetId = target.get<std::string>();
    // Connected before the lookup, so an unknown target still leaves this side connected and only
    // the mirror side is missing.
    port.Connect(targetId, targetPort);
    GraphNode* far = graph.FindNode(targetId);
    if (!far) {
      issue(from, fmt::format("port '{}' leads to node '{}', which does not exist", port.name(), targetId));
      continue;
    }
    NodePort* input = far->GetInputPort(targetPort);
    if (!input) {
      issue(from, fmt::format("port '{}' leads to node '{}', which has no input '{}'", port.name(), targetId, targetPort));
      continue;
    }
    // The mirror side, so that a node can tell whether anything enters it.
    input->Connect(from, port.name());
  }
}

}  // namespace

void LoadGraphNodes(NodeGraph& graph, const nlohmann::json& nodes, const GraphJsonFormat& format,
                    const GraphNodeFactory& factory, const GraphIssueSink& issue) {
  if (!nodes.is_array()) {
    issue("", "the node list is not an array");
    return;
  }
  // Plain pointers: the graph owns the nodes, and the objects belong to the caller's JSON, which
  // must not change during the load.
  std::vector<std::pair<GraphNode*, const nlohmann::json*>> added;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const auto& object = nodes[i];
    std::string where = fmt::format("#{}", i + 1);
    if (!object.is_object()) {
      issue(where, "node is not an object; it is skipped");
      continue;
    }
    auto id = object.find(format.idKey);
    if (id == object.end() || !id->is_string() || id->get<std::string>().empty()) {
      issue(where, fmt::format("node has no '{}'; it is skipped", format.idKey));
      continue;
    }
    std::string nodeId = id->get<std::string>();
    // The lookup covers the whole graph, so an id that was there before this call also blocks the
    // new node.
    if (graph.FindNode(nodeId)) {
      issue(nodeId, "the id is used by an earlier node; this node is skipped");
      continue;
    }
    std::unique_ptr<GraphNode> node = factory(object, nodeId, issue);
    if (!node) continue;
    node->SetId(nodeId);
    added.emplace_back(graph.AddNode(std::move(node)), &object);
  }
  for (auto& [node, object] : added)
    for (auto& port : node->ports()) {
      if (!port->isOutput()) continue;
      auto targets = object->find(port->name());
      // A missing or null entry leaves the port unconnected without an issue.
      if (targets == object->end() || targets->is_null()) continue;
      connectPort(graph, *port, *targets, format.targetPort, issue);
    }
}

}  // namespace engine
