// A level graph as the game stores it (Resources/Levels/*.json), field for field: what
// the script compiler produces and the converter reads. Kept apart from the game's own
// loader on purpose: the tool builds without the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chat_script {

// The stored names of the enumerations, in value order.
inline constexpr const char* kBubbleTypeNames[] = {"消息", "带选项的消息", "猜图", "对错题", "结算"};
inline constexpr const char* kGameResultNames[] = {"成功", "失败"};
inline constexpr const char* kGameTypeNames[] = {"默认类型", "特殊类型"};

enum class Bubble : int32_t { Message = 0, Reply = 1, Guess = 2, TrueFalse = 3, Result = 4 };
enum class Outcome : int32_t { Success = 0, Failure = 1 };
enum class LevelKind : int32_t { Default = 0, Special = 1 };

struct PictureChoice {
  bool isRight = false;
  std::string desc;
  bool operator==(const PictureChoice&) const = default;
};

struct GraphNode {
  std::string id;
  Bubble bubbleType = Bubble::Message;
  bool isMe = false;
  std::string content;
  std::string videoClip;
  std::string audioClip;
  int32_t npcIndex = 0;
  std::string optA;
  std::string optB;
  std::vector<PictureChoice> picOptionDatas;
  Outcome gameResult = Outcome::Success;
  std::string losingWord;
  std::string winningWord;
  // Output ports: target node ids (the game follows the first).
  std::vector<std::string> exit, right, wrong, a, b;
  std::string oAAudioClip;
  std::string oBAudioClip;
  int32_t stars = 1;
  bool operator==(const GraphNode&) const = default;
};

struct LevelGraph {
  LevelKind gameType = LevelKind::Default;
  std::string typeName;
  std::vector<GraphNode> nodes;
  bool operator==(const LevelGraph&) const = default;
};

}  // namespace chat_script
