// The checks of a parsed script that go beyond one line: what a node of each kind needs
// (replies, choices, a right answer, button widths, its settings), and whether the chat
// holds together as a level (a start, every line reachable, every path ending in a result).
#pragma once

#include "tools/chat_script/diagnostic.h"
#include "tools/chat_script/script_parser.h"

#include <string>
#include <vector>

namespace chat_script {

void CheckNodes(const ParsedScript& script, const std::string& file, Diagnostics& out);

// One way from a line of chat to the next: a followed port.
struct FlowEdge {
  int from = 0;
  int to = -1;    // -1: leads nowhere (already reported: an unknown label, the end of the script)
  int line = 0;  // where the way is said
};

void CheckFlow(const std::vector<ScriptNode>& nodes, const std::vector<FlowEdge>& edges, const std::string& file,
               Diagnostics& out);

}  // namespace chat_script
