// One chat bubble of a level script: a message of the NPC or the player, maybe asking for
// a reply (two texts or a picture guess), or a result node that ends the level. Its ports:
// the input `enter` and the outputs `exit`, `right`, `wrong`, `a`, `b`.
#pragma once

#include "data/option_data.h"
#include "engine/graph/graph_node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace chatgame {

class StateGraph;

enum class BubbleType : int32_t {
  消息 = 0,          // plain message; `exit` is followed at once
  带选项的消息 = 1,  // one or two reply buttons; `a` or `b`
  猜图 = 2,          // 3 or 4 picture choices; `right` or `wrong`
  对错题 = 3,        // right/wrong question; the driver gives it no reply handling
  结算 = 4,          // result node: ends the level
};

enum class GameResult : int32_t { 成功 = 0, 失败 = 1 };

class StateNode : public engine::GraphNode {
 public:
  // The ports carry no value: they are of this marker type in the authoring tool.
  struct Empty {};
  using OptionData = chatgame::OptionData;

  explicit StateNode(std::string id = {});

  std::string content;  // "图片：" + name makes a picture message
  BubbleType bubbleType = BubbleType::消息;
  bool isMe = false;
  std::string videoClip;  // clip names, authored but not presented
  std::string audioClip;
  int32_t npcIndex = 0;
  std::string optA;
  std::string optB;  // empty: reply A alone
  std::vector<OptionData> picOptionDatas;
  GameResult gameResult = GameResult::成功;
  std::string losingWord;   // empty: the level record's default
  std::string winningWord;  // empty: the level record's default

  engine::NodePort* const enter;
  engine::NodePort* const exit;
  engine::NodePort* const right;
  engine::NodePort* const wrong;
  engine::NodePort* const a;
  engine::NodePort* const b;

  std::string oAAudioClip;
  std::string oBAudioClip;
  int32_t stars = 1;

  const std::vector<int32_t>& npcIndexes() const { return m_NpcIndexes; }

  StateGraph* stateGraph() const;
  // Steps along `exit` when this node is its graph's current node (tools only: the level
  // driver moves `current` itself).
  void MoveNext();
  void OnEnter();
  // The node owning the far end of the port's first resolving connection, or null.
  static StateNode* Follow(const engine::NodePort* port);

 private:
  std::vector<int32_t> m_NpcIndexes{0, 1, 2, 3, 4};
};

const char* ToString(BubbleType type);
const char* ToString(GameResult result);

}  // namespace chatgame
