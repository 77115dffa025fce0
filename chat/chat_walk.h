// A chat played back from its graph without any waiting: from the start node, along the
// choices a player made, through every plain message, to the decision that waits for the
// next choice or to the end. Resuming a chat left half-way and reading a finished chat
// again are both such walks, so both show exactly what the driver showed.
//
// A choice is the index of the reply taken: 0 for reply A and 1 for reply B of a reply
// node, 0 to 3 for the picture picked at a guess.
#pragma once

#include <string>
#include <vector>

namespace chatgame {

class StateGraph;
class StateNode;

struct ChatWalkBubble {
  bool isMe = false;
  std::string text;  // as the driver inserts it ("图片：" + name for a picture)
};

struct ChatWalk {
  std::vector<ChatWalkBubble> bubbles;  // in order; nodes without text add none
  // Where the walk stopped: the decision waiting for a choice, the result node reached,
  // or the guess whose port for the answer given leads nowhere (the level ends there).
  StateNode* stop = nullptr;
  bool ended = false;        // a result was reached: `stop` is a result node or such a guess
  bool wrongAnswer = false;  // some guess on the way was wrong
  std::string problem;       // why the choices do not fit the graph; empty when they do

  bool fits() const { return problem.empty(); }
  // For an ended walk: whether it ends in a win, as the driver decides it.
  bool won() const;
  // The result node's own text for the end, or "" (the level record's text then).
  std::string endingWord() const;
};

ChatWalk WalkChat(const StateGraph& graph, const std::vector<int>& choices);

// How many choices a decision node offers (0 for any other node), as the driver offers them.
int OfferedChoices(const StateNode& node);

// A short digest of everything in the graph a walk depends on (nodes in order, their
// kinds, texts, choices, results and connections): a stored trail made on another version
// of the chat no longer matches it.
std::string ChatGraphVersion(const StateGraph& graph);

}  // namespace chatgame
