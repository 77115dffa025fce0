// The chat-script compiler's entry: the bytes of one script in, the stored level graph
// (and its JSON) out, or every problem as "file:line: message". Works on a buffer alone,
// touches no file, never throws: fit for a fuzzer.
#pragma once

#include "tools/chat_script/diagnostic.h"
#include "tools/chat_script/level_graph.h"

#include <string>
#include <string_view>

namespace chat_script {

// Where a line of chat came from, for checks that speak of lines (the story rules): what
// the stored graph itself does not keep.
struct NodeSource {
  int line = 0;
  bool clue = false;  // marked @clue: the player learns the answer of the next guess here
};

struct CompileOutput {
  LevelGraph graph;
  std::vector<NodeSource> sources;  // one per graph node, in node order
  std::string json;  // the level graph file; empty when there are errors
  Diagnostics errors;  // in line order
  bool ok() const { return errors.empty(); }
};

// `file` names the script in the messages.
CompileOutput CompileScript(std::string_view bytes, const std::string& file);

// The id a line of chat gets in the stored graph: its label, or n1, n2, … in order for
// the lines without one, skipping any name a label already has.
std::vector<std::string> NodeIds(const std::vector<std::string>& labels);

}  // namespace chat_script
