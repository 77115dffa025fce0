/*
 * Checks the lookup of ports, the connections between nodes and the loader that builds a graph
 * from JSON. The local Step node has one input and two outputs. load() parses a text, lets the
 * loader create a Step for each accepted node and keeps the reported problems beside the graph, so
 * a test can check both what was built and what was complained about.
 */
#include "engine/graph/graph_json.h"
#include "engine/graph/node_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Step : engine::GraphNode {
  // The port names double as the JSON keys: a list under "out" or "alt" wires that port. The alt
  // port has no member, as the tests reach it only through JSON.
  explicit Step(std::string id = {}) : GraphNode(std::move(id)), in(AddInputPort("in")), out(AddOutputPort("out")) {
    AddOutputPort("alt");
  }
  engine::NodePort* in;
  engine::NodePort* out;
};

struct Issue {
  std::string where, message;
};

struct Loaded {
  engine::NodeGraph graph;
  std::vector<Issue> issues;
  // The cast holds because the factory in load() creates nothing but Step nodes.
  Step* node(const char* id) { return static_cast<Step*>(graph.FindNode(id)); }
};

// The text must be well-formed, since json::parse throws otherwise; the bad inputs below are valid
// JSON of the wrong shape.
void load(Loaded& loaded, const char* json) {
  engine::GraphJsonFormat format;
  // Targets are given as node ids alone, so this names the port on the far node that they connect
  // to.
  format.targetPort = "in";
  auto factory = [](const nlohmann::json&, const std::string&, const engine::GraphIssueSink&) {
    // Made without an id; the tests look nodes up by the id from the JSON, so the loader supplies
    // it.
    return std::make_unique<Step>();
  };
  engine::LoadGraphNodes(loaded.graph, nlohmann::json::parse(json), format, factory,
                         [&](std::string_view where, std::string_view message) {
                           // Copied into strings, because the views need not outlive the callback.
                           loaded.issues.push_back({std::string(where), std::string(message)});
                         });
}

TEST(NodeGraph, PortsAreFoundByNameAndDirection) {
  Step node("s");
  EXPECT_EQ(node.GetInputPort("in"), node.in);
  EXPECT_EQ(node.GetOutputPort("out"), node.out);
  // The name exists but in the other direction, which counts as not found.
  EXPECT_EQ(node.GetOutputPort("in"), nullptr);
  EXPECT_EQ(node.GetInputPort("out"), nullptr);
  EXPECT_EQ(node.GetPort("missing"), nullptr);
  EXPECT_EQ(node.out->node(), &node);
  EXPECT_FALSE(node.GetValue(*node.out).has_value());
}

TEST(NodeGraph, ConnectionIsTheFirstFarPortThatResolves) {
  engine::NodeGraph graph;
  auto* a = graph.Add(std::make_unique<Step>("a"));
  auto* b = graph.Add(std::make_unique<Step>("b"));
  auto* c = graph.Add(std::make_unique<Step>("c"));
  EXPECT_EQ(graph.Add(std::make_unique<Step>("a")), nullptr);  // ids are unique

  // Connected by name, so the far node need not exist. This takes index 0 of the list.
  a->out->Connect("nowhere", "in");  // dangling: counts as connected
  EXPECT_TRUE(a->out->IsConnected());
  EXPECT_EQ(a->out->Connection(), nullptr);

  engine::NodeGraph::Connect(*a->out, *b->in);
  engine::NodeGraph::Connect(*a->out, *c->in);
  EXPECT_EQ(a->out->Connection(), b->in);  // the dangling first one is passed over
  // Indices count the dangling entry too: 0 is "nowhere", 1 is b, 2 is c.
  EXPECT_EQ(a->out->ConnectionAt(2), c->in);
  EXPECT_EQ(a->out->ConnectionAt(9), nullptr);
  EXPECT_EQ(b->in->Connection(), a->out);  // both sides know
  EXPECT_FALSE(c->out->IsConnected());
  EXPECT_EQ(c->out->Connection(), nullptr);
}

TEST(NodeGraphJson, WiresOutputsAndMirrorsThemOnTheTargetsInput) {
  Loaded loaded;
  // A missing port key, as on b, and a null one, as on c, both mean unconnected and raise no
  // issue.
  load(loaded, R"([{"id":"a","out":["b","c"],"alt":["c"]},{"id":"b"},{"id":"c","out":null}])");
  EXPECT_TRUE(loaded.issues.empty());
  ASSERT_EQ(loaded.graph.nodes().size(), 3u);
  EXPECT_EQ(loaded.graph.nodes()[0]->id(), "a");  // array order is node order
  EXPECT_EQ(loaded.node("a")->out->Connection(), loaded.node("b")->in);
  EXPECT_EQ(loaded.node("a")->out->connections().size(), 2u);
  EXPECT_EQ(loaded.node("c")->in->connections().size(), 2u);  // from out and from alt
  EXPECT_FALSE(loaded.node("a")->in->IsConnected());
  EXPECT_FALSE(loaded.node("c")->out->IsConnected());
}

TEST(NodeGraphJson, BadNodesAndTargetsAreReportedWithADefinedOutcome) {
  struct Case {
    const char* json;
    const char* where;
    const char* message;
    // How many nodes remain in the graph. A bad port costs only the connection, a bad or repeated
    // id costs the node.
    size_t nodes;
  } cases[] = {
      {R"([{"id":"a","out":["zz"]}])", "a", "port 'out' leads to node 'zz', which does not exist", 1},
      {R"([{"id":"a"},{"id":"a"}])", "a", "the id is used by an earlier node; this node is skipped", 1},
      {R"([{"name":"a"}])", "#1", "node has no 'id'; it is skipped", 0},
      {R"([{"id":""}])", "#1", "node has no 'id'; it is skipped", 0},
      {R"([7])", "#1", "node is not an object; it is skipped", 0},
      {R"([{"id":"a","out":"b"},{"id":"b"}])", "a", "port 'out' must be a list of node ids; it is left unconnected", 2},
      {R"([{"id":"a","out":[3,"b"]},{"id":"b"}])", "a", "port 'out': entry 1 is not a node id; it is skipped", 2},
      {R"({"id":"a"})", "", "the node list is not an array", 0},
  };
  for (const Case& c : cases) {
    Loaded loaded;
    load(loaded, c.json);
    // Exactly one report for each case, so a single mistake does not set off further messages. A
    // node without a usable id is named by its position, counted from 1.
    ASSERT_EQ(loaded.issues.size(), 1u) << c.json;
    EXPECT_EQ(loaded.issues[0].where, c.where) << c.json;
    EXPECT_EQ(loaded.issues[0].message, c.message) << c.json;
    EXPECT_EQ(loaded.graph.nodes().size(), c.nodes) << c.json;
  }
  // The dangling connection is kept: connected, but nowhere to go.
  Loaded dangling;
  load(dangling, R"([{"id":"a","out":["zz"]}])");
  EXPECT_TRUE(dangling.node("a")->out->IsConnected());
  EXPECT_EQ(dangling.node("a")->out->Connection(), nullptr);
}

}  // namespace
