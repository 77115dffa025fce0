/*
 * Replays a list of choices over a chat graph without waiting, collecting the bubbles until a
 * decision lacks a choice, an end is reached or something does not fit. OfferedChoices bounds each
 * choice, and the finished walk answers whether it was won and with which text. ChatGraphVersion
 * hashes the nodes, texts and links that steer such a walk, so stored choices can be matched to
 * the graph they were made on.
 */
#include "chat/chat_walk.h"

#include "data/state_graph.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace chatgame {

namespace {

// A chain of plain messages longer than any chat has is a loop with no decision in it.
constexpr size_t kMaxSteps = 10000;

bool isDecision(const StateNode& node) {
  return node.bubbleType == BubbleType::带选项的消息 || node.bubbleType == BubbleType::猜图;
}

std::string where(const StateNode* node) { return node ? "node " + node->id() : std::string("the start"); }

}  // namespace

// Reply A with an empty B counts as one choice, while any text in B makes two. Pictures are
// offered as 4 when there are exactly 4 and otherwise as at most 3: 2 give 2, 5 give 3.
int OfferedChoices(const StateNode& node) {
  switch (node.bubbleType) {
    case BubbleType::带选项的消息:
      if (node.optA.empty() && node.optB.empty()) return 0;
      return node.optB.empty() ? 1 : 2;
    case BubbleType::猜图: {
      int count = int(node.picOptionDatas.size());
      return count == 4 ? 4 : std::min(count, 3);
    }
    default:
      return 0;
  }
}

// One wrong guess on the way loses the chat, even when the result node reached is not marked 失败.
bool ChatWalk::won() const {
  if (!ended || !stop) return false;
  if (stop->bubbleType == BubbleType::结算) return stop->gameResult != GameResult::失败 && !wrongAnswer;
  return !wrongAnswer;  // a guess whose port leads nowhere
}

std::string ChatWalk::endingWord() const {
  if (!ended || !stop || stop->bubbleType != BubbleType::结算) return "";
  return won() ? stop->winningWord : stop->losingWord;
}

ChatWalk WalkChat(const StateGraph& graph, const std::vector<int>& choices) {
  ChatWalk walk;
  size_t next = 0;  // the next choice to use
  // Clears `stop` but leaves the bubbles and flags gathered so far, and `ended` may already be
  // true. Callers must therefore test fits() before they use the rest.
  auto fail = [&](const StateNode* node, const std::string& what) {
    walk.problem = what + " (at " + where(node) + ")";
    walk.stop = nullptr;
    return walk;
  };
  StateNode* node = graph.StartNode();
  if (!node) return fail(nullptr, "the graph has no start node");
  // The bound stops a cycle of plain messages, which uses up no choices and would otherwise run
  // forever.
  for (size_t steps = 0; steps < kMaxSteps; ++steps) {
    // Tested before the bubble is added, so a result node's content does not appear among the
    // bubbles.
    if (node->bubbleType == BubbleType::结算) {
      walk.stop = node;
      walk.ended = true;
      if (next < choices.size()) return fail(node, "choices are left after the end");
      return walk;
    }
    if (!node->content.empty()) walk.bubbles.push_back({node->isMe, node->content});
    engine::NodePort* port = nullptr;
    if (node->bubbleType == BubbleType::消息) {
      port = node->exit;
    } else if (isDecision(*node)) {
      int offered = OfferedChoices(*node);
      if (offered == 0) return fail(node, "a decision offers nothing to choose");
      // The choices are used up, so the walk waits here. The decision's own message is already in
      // the bubbles; with choices {1} this is the second decision met.
      if (next == choices.size()) {
        walk.stop = node;
        return walk;
      }
      int choice = choices[next++];
      if (choice < 0 || choice >= offered)
        return fail(node, "choice " + std::to_string(choice) + " is not one of the " + std::to_string(offered) + " offered");
      if (node->bubbleType == BubbleType::带选项的消息) {
        walk.bubbles.push_back({true, choice == 0 ? node->optA : node->optB});
        // A reply without text leaves no bubble but is still taken, and its port is followed.
        if (walk.bubbles.back().text.empty()) walk.bubbles.pop_back();
        port = choice == 0 ? node->a : node->b;
      } else {
        const OptionData& picked = node->picOptionDatas[size_t(choice)];
        if (!picked.desc.empty()) walk.bubbles.push_back({true, picked.desc});
        if (!picked.isRight) walk.wrongAnswer = true;
        port = picked.isRight ? node->right : node->wrong;
        if (!port->IsConnected()) {
          // The driver ends the level right here.
          walk.stop = node;
          walk.ended = true;
          if (next < choices.size()) return fail(node, "choices are left after the end");
          return walk;
        }
      }
    } else {
      return fail(node, std::string("a ") + ToString(node->bubbleType) + " node cannot be walked");
    }
    StateNode* following = StateNode::Follow(port);
    if (!following) return fail(node, "port \"" + port->name() + "\" leads nowhere");
    node = following;
  }
  return fail(node, "the messages loop without a decision");
}

std::string ChatGraphVersion(const StateGraph& graph) {
  // FNV-1a, 64 bits: stable across builds and machines, enough to tell versions apart.
  uint64_t hash = 1469598103934665603ull;
  // The separator keeps field borders in the hash: "ab" then "c" feeds in different bytes from "a"
  // then "bc".
  auto add = [&hash](std::string_view text) {
    for (unsigned char c : text) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
    hash ^= 0xFF;  // a separator no UTF-8 text contains
    hash *= 1099511628211ull;
  };
  for (StateNode* node : graph.stateNodes()) {
    add(node->id());
    add(std::to_string(int(node->bubbleType)));
    add(node->isMe ? "1" : "0");
    add(node->content);
    add(node->optA);
    add(node->optB);
    for (const OptionData& option : node->picOptionDatas) {
      add(option.desc);
      add(option.isRight ? "1" : "0");
    }
    add(std::to_string(int(node->gameResult)));
    add(node->winningWord);
    add(node->losingWord);
    // An unconnected port adds an empty text, so each port keeps its place and moving a link from
    // `a` to `b` changes the input.
    for (const engine::NodePort* port : {node->exit, node->right, node->wrong, node->a, node->b}) {
      const StateNode* far = StateNode::Follow(port);
      add(far ? far->id() : std::string());
    }
  }
  // Sixteen hex digits and the closing zero; padding keeps the length fixed.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", (unsigned long long)hash);
  return text;
}

}  // namespace chatgame
