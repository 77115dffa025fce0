// Builds a NodeGraph from its JSON form: an array of node objects, each with an id. Every
// output port of a node reads the list of target node ids stored under the port's name;
// every target is entered by one fixed input port. Problems are reported, never thrown:
// a node without a usable id is skipped, a target that does not exist stays a dangling
// connection (connected, but it yields no far port).
#pragma once

#include "engine/graph/node_graph.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct GraphJsonFormat {
  std::string idKey = "id";
  std::string targetPort;  // the input port by which every listed target is entered
};

// Where (a node id, or "#n" for the n-th node when it has no id) and what.
using GraphIssueSink = std::function<void(std::string_view where, std::string_view message)>;
// Makes the node of one JSON object, ports declared but not connected; null skips it
// (the factory reports why).
using GraphNodeFactory =
    std::function<std::unique_ptr<GraphNode>(const nlohmann::json& object, const std::string& id, const GraphIssueSink& issue)>;

// Adds the nodes of `nodes` to `graph` in array order, then wires their output ports.
void LoadGraphNodes(NodeGraph& graph, const nlohmann::json& nodes, const GraphJsonFormat& format,
                    const GraphNodeFactory& factory, const GraphIssueSink& issue);

}  // namespace engine
