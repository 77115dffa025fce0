// What a compiled chat offers a player, walked out: the successful runs (from the first
// line to a 成功 with every guess right) and their bubbles, the replies that decide
// something, the endings, the guesses and whether each has its clue before it. The story
// rules (story_rules.h) and the --stats table read it.
#pragma once

#include "tools/chat_script/level_graph.h"
#include "tools/chat_script/script_compiler.h"

#include <string>
#include <vector>

namespace chat_script {

// A message with two replies where only one of them can still lead to a 成功.
struct DecidingPrompt {
  int node = 0;
  int winner = 0;  // 0: reply A, 1: reply B
};

enum class WalkEnd { Wins, Fails, Loops };

struct StoryWalk {
  // Over the successful runs (each a path that visits no line twice). When a chat has more
  // runs than the walker follows, the figures cover those it followed and `capped` is set.
  int runs = 0;
  bool capped = false;
  int fewestBubbles = 0, mostBubbles = 0;  // the player's own bubbles (replies, guesses) included
  int fewestDecisions = 0, mostDecisions = 0;
  int fewestGuesses = 0, mostGuesses = 0;

  std::vector<int> successEndings;  // 成功 lines a player can reach with every guess right
  int successTexts = 0;             // how many different result texts those show
  std::vector<int> failures;        // 失败 lines reached by a reply, not only by a wrong guess
  std::vector<int> decisions;       // messages whose two replies can end the chat differently
  std::vector<DecidingPrompt> deciding;
  std::vector<int> guesses;         // picture guesses a player can reach
  std::vector<int> uncluedGuesses;  // ...with a way to them that passes no @clue line since the last guess

  WalkEnd firstReply = WalkEnd::Fails;   // reply A everywhere, every guess right
  WalkEnd firstChoice = WalkEnd::Fails;  // the first button everywhere, guesses too
};

// Node indices refer to graph.nodes; `sources` is the compiler's, one per node.
StoryWalk WalkStory(const LevelGraph& graph, const std::vector<NodeSource>& sources);

}  // namespace chat_script
