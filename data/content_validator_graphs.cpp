// The validator's checks of one level graph.
#include "data/content_validator.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <vector>

namespace chatgame {

namespace {

// The colon is the full-width one, so a message typed with an ASCII ":" is not taken for a picture
// message.
constexpr std::string_view kPicturePrefix = "图片：";

// The ports the level driver follows from a node of this kind.
std::vector<const engine::NodePort*> followedPorts(const StateNode& node) {
  // A 带选项的消息 node with an empty optB follows only port a. Nodes that can be entered only through
  // its port b therefore count as unreachable.
  switch (node.bubbleType) {
    case BubbleType::消息: return {node.exit};
    case BubbleType::带选项的消息:
      if (node.optB.empty()) return {node.a};
      return {node.a, node.b};
    case BubbleType::猜图: return {node.right, node.wrong};
    case BubbleType::对错题:
    case BubbleType::结算: return {};
  }
  return {};
}

// Characters of UTF-8 text, and its width in ems as a reply button shows it: CJK and other
// wide characters one em, ASCII about 0.6.
size_t characters(std::string_view text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts characters.
  // "图片" is 6 bytes and gives 2.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}
float ems(std::string_view text) {
  float width = 0;
  // The lead byte carries the width of a multi-byte character and its continuation bytes add
  // nothing, so "OK好" measures 0.6 + 0.6 + 1.0 = 2.2 ems.
  for (unsigned char c : text) {
    if (c < 0x80) width += 0.6f;
    else if ((c & 0xC0) != 0x80) width += 1.0f;
  }
  return width;
}

std::string pictureName(const std::string& content) {
  std::string name = content;
  // Removes the prefix wherever it stands and keeps the text around it: "图片：cat" gives "cat",
  // "看图片：cat" gives "看cat". Each pass shortens the name, so the loop ends.
  for (size_t at; (at = name.find(kPicturePrefix)) != std::string::npos;) name.erase(at, kPicturePrefix.size());
  return name;
}

}  // namespace

// Works in three passes: a walk from the start node, a search for the reached nodes that can get
// to a 结算 node, then the checks of each reached node. Nodes outside the walk get a single message
// at the end and no content checks.
void CheckGraph(const StateGraph& graph, const ShippedAssets& assets, const ContentIssueSink& sink) {
  const std::string& file = graph.file.empty() ? graph.name() : graph.file;
  auto report = [&](const std::string& where, std::string message) { sink({file, where, std::move(message)}); };

  std::vector<StateNode*> nodes = graph.stateNodes();
  if (nodes.empty()) {
    report("", "the graph has no nodes");
    return;
  }
  if (graph.gameType == StateGraph::GameType::特殊类型) {
    if (graph.typeName.empty()) report("", "a 特殊类型 graph needs a typeName (its class icon)");
    else if (!assets.HasSprite(graph.typeName))
      report("", fmt::format("class icon sprite '{}' is not in the sprite sheets", graph.typeName));
  }
  // Everything below is measured from the start node, so without one there is nothing to walk and
  // the check stops here.
  StateNode* start = graph.StartNode();
  if (!start) {
    report("", "no start node: every node is entered from another one");
    return;
  }
  if (start->bubbleType == BubbleType::结算) report(start->id(), "the start node is a 结算 node");

  // Walk what the driver can reach, in order.
  std::set<const StateNode*> reached{start};
  // Serves as both the queue of the walk and its result. It grows while it is being read, which is
  // why the loop uses an index: push_back could invalidate iterators.
  std::vector<const StateNode*> order{start};
  std::map<const StateNode*, std::vector<const StateNode*>> next;
  for (size_t i = 0; i < order.size(); ++i) {
    const StateNode* node = order[i];
    for (const engine::NodePort* port : followedPorts(*node)) {
      StateNode* target = StateNode::Follow(port);
      if (!target) continue;
      // The link is recorded even when the target was reached before. Otherwise a node whose only
      // way on joins an already visited branch would seem to have no way to a result.
      next[node].push_back(target);
      if (reached.insert(target).second) order.push_back(target);
    }
  }

  // Which reached nodes can still get to a result.
  std::set<const StateNode*> ends;
  // Repeats until a pass adds nothing, because a node can be marked only after one of its targets.
  // For A → B → C with C a 结算 node, the passes add C, then B, then A, and a fourth adds none.
  // Nodes that only lead round in a loop are never added.
  for (bool grew = true; grew;) {
    grew = false;
    for (const StateNode* node : order) {
      if (ends.count(node)) continue;
      bool done = node->bubbleType == BubbleType::结算;
      for (const StateNode* target : next[node]) done = done || ends.count(target);
      // The insert stands before "|| grew" so that it always runs; the other way round,
      // short-circuiting would skip it once grew is true.
      if (done) grew = ends.insert(node).second || grew;
    }
  }

  for (const StateNode* node : order) {
    const std::string& id = node->id();
    // Goes false when the node's own ports already explain the missing way out, which holds back
    // the "no path" message for this node. Nodes further up the path still get theirs.
    bool portsFine = true;
    for (const engine::NodePort* port : followedPorts(*node)) {
      if (!port->IsConnected()) {
        portsFine = false;
        if (node->bubbleType == BubbleType::猜图)
          report(id, fmt::format("port {} is not connected: that guess ends the level without a result", port->name()));
        else report(id, fmt::format("{} node: port {} is not connected", ToString(node->bubbleType), port->name()));
      } else if (!port->Connection()) {
        portsFine = false;  // the loader named the missing node already
      }
      if (port->connections().size() > 1)
        report(id, fmt::format("port {} lists {} targets; only the first is ever followed", port->name(),
                               port->connections().size()));
    }
    switch (node->bubbleType) {
      case BubbleType::对错题:
        report(id, "a 对错题 node: the game cannot continue from it");
        // No port is followed from a 对错题 node, so it can never be in ends; this avoids a second
        // message about the same cause.
        portsFine = false;
        break;
      case BubbleType::带选项的消息:
        if (node->optA.empty()) report(id, "带选项的消息 node has no optA");
        // The port loop above does not look at b while optB is empty, so a leftover link there has
        // to be caught here.
        if (node->optB.empty() && node->b->IsConnected())
          report(id, "port b is connected but optB is empty, so reply B is never offered");
        break;
      case BubbleType::猜图: {
        size_t count = node->picOptionDatas.size();
        if (count < 3 || count > 4) report(id, fmt::format("猜图 node has {} choices; it needs 3 or 4", count));
        bool anyRight = false;
        for (const auto& option : node->picOptionDatas) anyRight = anyRight || option.isRight;
        if (!anyRight) report(id, "猜图 node: none of the choices is right");
        break;
      }
      default: break;
    }
    // Only a 结算 node may have empty content.
    if (node->bubbleType != BubbleType::结算 && node->content.empty()) report(id, "the bubble has no content");
    if (size_t n = characters(node->content); n > kMaxBubbleCharacters)
      report(id, fmt::format("the bubble holds {} characters; a chat bubble reads well up to {}", n, kMaxBubbleCharacters));
    // A reply label is one line on its button (55 px bold); four guesses share a 2 × 2 grid.
    const float room = node->bubbleType == BubbleType::猜图 && node->picOptionDatas.size() == 4 ? kGridReplyEms : kWideReplyEms;
    // Equal width still fits. The wide room is about 15.85 ems, so 15 CJK characters pass and 16
    // do not; the grid room is about 6.69, so 6 pass and 7 do not.
    auto label = [&](const std::string& text, const char* what) {
      if (ems(text) > room)
        report(id, fmt::format("{} '{}' is wider than its button can show in one line ({:.1f} of {:.1f} characters)",
                               what, engine::log::Cut(text, 60), ems(text), room));
    };
    if (node->bubbleType == BubbleType::带选项的消息) {
      label(node->optA, "reply A");
      label(node->optB, "reply B");
    }
    if (node->bubbleType == BubbleType::猜图)
      for (const auto& option : node->picOptionDatas) label(option.desc, "picture choice");
    // Looks for the prefix anywhere in the content, in line with pictureName, which removes it
    // anywhere.
    if (node->content.find(kPicturePrefix) != std::string::npos) {
      std::string name = pictureName(node->content);
      if (name.empty()) report(id, "picture message without a picture name");
      else if (!assets.HasStreamingFile("Pictures/" + name + ".jpg"))
        report(id, fmt::format("picture 'StreamingAssets/Pictures/{}.jpg' does not exist", name));
      else if (std::string why = assets.PictureProblem("Pictures/" + name + ".jpg"); !why.empty())
        report(id, fmt::format("picture 'StreamingAssets/Pictures/{}.jpg' {}", name, why));
    }
    // A broken port is reported above; name the nodes that loop without a way out.
    if (portsFine && !ends.count(node)) report(id, "no path from this node reaches a 结算 node");
  }

  // Goes over all nodes of the graph, not only the walked ones, to find those the walk missed.
  for (StateNode* node : nodes)
    if (!reached.count(node)) report(node->id(), "the node can never be reached from the start node");
}

}  // namespace chatgame
