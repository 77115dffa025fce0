/*
 * Checks how a chat level is built from JSON and then walked. LoadStateGraph turns the text into
 * nodes joined by named ports and reports defects through a callback, which the tests collect as
 * Problem records. Walking starts with OnEnter, which makes a node current; Continue and MoveNext
 * then follow its exit port. A move that can't be made leaves the current node alone and logs a
 * line, which LogLines captures, so load problems and walking problems are checked through
 * separate channels.
 */
#include "data/state_graph.h"
#include "data/state_graph_loader.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatgame {
namespace {

// Collects warnings and errors while a test runs.
class LogLines {
 public:
  LogLines() {
    engine::log::SetConsoleEnabled(false);
    m_Id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) lines.emplace_back(line);
    });
  }
  // The listener holds this, so it has to be removed before the object goes.
  ~LogLines() { engine::log::RemoveListener(m_Id); }
  std::vector<std::string> lines;

 private:
  int m_Id;
};

// In the loader's reports, where is the node's id, "#1" for a first node without an id, or empty
// when the problem concerns the whole graph.
struct Problem {
  std::string where, message;
};

// Problems are dropped when no list is passed, so a test that expects none has to pass a list and
// check it. The views are copied into strings because they need not outlive the callback.
std::shared_ptr<StateGraph> load(const std::string& json, std::vector<Problem>* problems = nullptr) {
  return LoadStateGraph(json, "Level_1001", [&](std::string_view where, std::string_view message) {
    if (problems) problems->push_back({std::string(where), std::string(message)});
  });
}

// Three nodes n1 → n2 → n3 in authoring order.
std::shared_ptr<StateGraph> chain() {
  return load(R"({"nodes":[
    {"id":"n1","bubbleType":"消息","content":"在吗？","exit":["n2"]},
    {"id":"n2","bubbleType":"消息","content":"周末有空吗？","exit":["n3"]},
    {"id":"n3","bubbleType":"结算","gameResult":"成功"}]})");
}

// A node made on its own already has its ports, unconnected. enter is an input only, so asking for
// it as an output gives null.
TEST(StateNode, FreshNodeDefaults) {
  StateNode node;
  EXPECT_EQ(node.stars, 1);
  EXPECT_EQ(node.npcIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(node.bubbleType, BubbleType::消息);
  EXPECT_EQ(node.gameResult, GameResult::成功);
  EXPECT_FALSE(node.isMe);
  EXPECT_EQ(node.npcIndex, 0);
  EXPECT_TRUE(node.content.empty());
  EXPECT_FALSE(node.GetValue(*node.exit).has_value());
  EXPECT_EQ(node.GetInputPort("enter"), node.enter);
  for (const char* port : {"exit", "right", "wrong", "a", "b"}) EXPECT_NE(node.GetOutputPort(port), nullptr) << port;
  EXPECT_EQ(node.GetOutputPort("enter"), nullptr);
}

TEST(StateGraph, StartNodeIsTheFirstWhoseEnterHasNoConnection) {
  // n1 is entered from n2, so the second node in order starts.
  auto graph = load(R"({"nodes":[
    {"id":"n1","bubbleType":"结算"},
    {"id":"n2","bubbleType":"消息","exit":["n1"]}]})");
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->StartNode(), graph->FindStateNode("n2"));
  auto loop = load(R"({"nodes":[
    {"id":"n1","bubbleType":"消息","exit":["n2"]},
    {"id":"n2","bubbleType":"消息","exit":["n1"]}]})");
  // In a loop each enter has a connection, so no node qualifies and the result is null; callers
  // have to expect that.
  EXPECT_EQ(loop->StartNode(), nullptr);
}

TEST(StateGraph, APortWithTwoConnectionsFollowsTheFirstOnly) {
  auto graph = load(R"({"nodes":[
    {"id":"q","bubbleType":"猜图","right":["r2","r1"],"wrong":["r1"]},
    {"id":"r1","bubbleType":"结算"},{"id":"r2","bubbleType":"结算"}]})");
  StateNode* q = graph->FindStateNode("q");
  // r1 comes first among the nodes but r2 comes first in the port's list, and the port's list
  // decides.
  EXPECT_EQ(StateNode::Follow(q->right), graph->FindStateNode("r2"));
  EXPECT_EQ(StateNode::Follow(q->wrong), graph->FindStateNode("r1"));
  EXPECT_EQ(StateNode::Follow(q->a), nullptr);
}

TEST(StateGraph, ContinueStepsTheCurrentNodeAndMoveNextWarnsOtherwise) {
  LogLines log;
  auto graph = chain();
  StateNode* n1 = graph->FindStateNode("n1");
  StateNode* n2 = graph->FindStateNode("n2");
  StateNode* n3 = graph->FindStateNode("n3");
  // Makes n1 current, the node that Continue steps from.
  n1->OnEnter();
  EXPECT_EQ(graph->current, n1);
  graph->Continue();
  EXPECT_EQ(graph->current, n2);
  EXPECT_TRUE(log.lines.empty());

  // n1 does have an exit to n2, but a node may move on only while it is current, so the call logs
  // a warning and changes nothing.
  n1->MoveNext();  // not the current node
  EXPECT_EQ(log.lines, std::vector<std::string>{"Node isn't active"});
  EXPECT_EQ(graph->current, n2);

  graph->Continue();
  EXPECT_EQ(graph->current, n3);
  log.lines.clear();
  graph->Continue();  // a result node has no exit
  EXPECT_EQ(log.lines, std::vector<std::string>{"Node isn't connected"});
  EXPECT_EQ(graph->current, n3);
}

TEST(StateGraph, MoveNextAlongADanglingExitStaysPut) {
  LogLines log;
  std::vector<Problem> problems;
  // The loader reports the unknown target to the callback and keeps n1 with an unconnected exit,
  // so the log below holds the MoveNext line alone.
  auto graph = load(R"({"nodes":[{"id":"n1","bubbleType":"消息","exit":["gone"]}]})", &problems);
  StateNode* n1 = graph->FindStateNode("n1");
  n1->OnEnter();
  n1->MoveNext();
  EXPECT_EQ(graph->current, n1);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Node isn't connected"});
}

// Enums may be written by name or by number: 1 gives 带选项的消息 for bubbleType and 失败 for gameResult.
// Ports may name nodes that come later in the file, as n1 does with n2.
TEST(StateGraphLoader, ReadsEveryFieldOfTheFileForm) {
  std::vector<Problem> problems;
  auto graph = load(R"({
    "gameType": "特殊类型", "typeName": "生日",
    "nodes": [
      { "id": "n1", "bubbleType": "消息", "isMe": true, "content": "在吗？", "exit": ["n2"], "npcIndex": 3, "stars": 2 },
      { "id": "n2", "bubbleType": 1, "content": "周末有空吗？", "optA": "有空呀", "optB": "要加班…", "a": ["n3"], "b": ["n5"],
        "oAAudioClip": "voiceA" },
      { "id": "n3", "bubbleType": "猜图", "content": "猜猜这是什么？",
        "picOptionDatas": [ {"isRight": true, "desc": "猫咪"}, {"desc": "小狗"}, {"isRight": false, "desc": "兔子"} ],
        "right": ["n4"], "wrong": ["n5"] },
      { "id": "n4", "bubbleType": "结算", "gameResult": "成功", "winningWord": "你们约好了周末见面！" },
      { "id": "n5", "bubbleType": "结算", "gameResult": 1, "losingWord": "她有点失望……" }
    ]})",
                    &problems);
  ASSERT_TRUE(graph);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(graph->name(), "Level_1001");
  EXPECT_EQ(graph->gameType, StateGraph::GameType::特殊类型);
  EXPECT_EQ(graph->typeName, "生日");
  ASSERT_EQ(graph->nodes().size(), 5u);
  StateNode* n1 = graph->FindStateNode("n1");
  EXPECT_TRUE(n1->isMe);
  EXPECT_EQ(n1->npcIndex, 3);
  EXPECT_EQ(n1->stars, 2);
  StateNode* n2 = graph->FindStateNode("n2");
  EXPECT_EQ(n2->bubbleType, BubbleType::带选项的消息);
  EXPECT_EQ(n2->optB, "要加班…");
  EXPECT_EQ(n2->oAAudioClip, "voiceA");
  EXPECT_EQ(StateNode::Follow(n2->b), graph->FindStateNode("n5"));
  StateNode* n3 = graph->FindStateNode("n3");
  ASSERT_EQ(n3->picOptionDatas.size(), 3u);
  EXPECT_TRUE(n3->picOptionDatas[0].isRight);
  // isRight is absent here, which reads as false, like the written false of the third option.
  EXPECT_FALSE(n3->picOptionDatas[1].isRight);
  EXPECT_EQ(n3->picOptionDatas[2].desc, "兔子");
  EXPECT_EQ(graph->FindStateNode("n4")->winningWord, "你们约好了周末见面！");
  EXPECT_EQ(graph->FindStateNode("n5")->gameResult, GameResult::失败);
  EXPECT_EQ(graph->FindStateNode("n4")->stars, 1);  // the default when absent
  EXPECT_EQ(graph->StartNode(), n1);
}

// Three outcomes are told apart: no graph at all, a graph without the faulty node, and a graph in
// which just the bad entry is ignored or replaced by a default. With a repeated id the earlier
// node stays, so one of the two is left.
TEST(StateGraphLoader, BadFilesAreReportedWithTheNodeAndADefinedOutcome) {
  struct Case {
    const char* json;
    bool graph;    // a graph comes out
    size_t nodes;  // how many nodes it keeps
    const char* where;
    const char* message;
  } cases[] = {
      {"{not json", false, 0, "", "not valid JSON; no graph"},
      {"[1,2]", false, 0, "", "a level graph must be a JSON object; no graph"},
      {R"({"gameType":"默认类型"})", false, 0, "", "the graph has no 'nodes' list; no graph"},
      {R"({"nodes":[{"id":"n1","bubbleType":"表情"}]})", true, 0, "n1", "unknown bubbleType \"表情\"; the node is skipped"},
      {R"({"nodes":[{"id":"n1","bubbleType":9}]})", true, 0, "n1", "unknown bubbleType 9; the node is skipped"},
      {R"({"nodes":[{"id":"n1"}]})", true, 0, "n1", "node has no 'bubbleType'; it is skipped"},
      {R"({"nodes":[{"bubbleType":"消息"}]})", true, 0, "#1", "node has no 'id'; it is skipped"},
      {R"({"nodes":[{"id":"n1","bubbleType":"结算"},{"id":"n1","bubbleType":"消息"}]})", true, 1, "n1",
       "the id is used by an earlier node; this node is skipped"},
      {R"({"nodes":[{"id":"n1","bubbleType":"消息","exit":["n9"]}]})", true, 1, "n1",
       "port 'exit' leads to node 'n9', which does not exist"},
      {R"({"nodes":[{"id":"n1","bubbleType":"消息","content":5}]})", true, 1, "n1", "field 'content' must be a text: 5"},
      {R"({"nodes":[{"id":"n1","bubbleType":"消息","exits":["n1"]}]})", true, 1, "n1", "unknown field 'exits' (ignored)"},
      {R"({"nodes":[{"id":"n1","bubbleType":"结算","gameResult":"平局"}]})", true, 1, "n1",
       "unknown gameResult \"平局\"; 成功 is used"},
      {R"({"gameType":"节日","nodes":[]})", true, 0, "", "unknown gameType \"节日\"; 默认类型 is used"},
  };
  for (const Case& c : cases) {
    std::vector<Problem> problems;
    auto graph = load(c.json, &problems);
    EXPECT_EQ(bool(graph), c.graph) << c.json;
    if (graph) {
      EXPECT_EQ(graph->nodes().size(), c.nodes) << c.json;
    }
    // Exactly one problem: a skipped node must not set off follow-up reports. The lines below
    // index the first entry, so a wrong count has to end the test here.
    ASSERT_EQ(problems.size(), 1u) << c.json;
    EXPECT_EQ(problems[0].where, c.where) << c.json;
    EXPECT_EQ(problems[0].message, c.message) << c.json;
  }
}

// Folders and the extension are cut off, and a name without either comes back unchanged.
TEST(StateGraphLoader, AssetNameIsTheFileNameWithoutExtension) {
  EXPECT_EQ(AssetNameOf("Levels/Friends/小雨_1"), "小雨_1");
  EXPECT_EQ(AssetNameOf("Levels/Level_1002.json"), "Level_1002");
  EXPECT_EQ(AssetNameOf("Level_7"), "Level_7");
}

}  // namespace
}  // namespace chatgame
