// The converter: a stored level graph written as a chat script. The shipped JSON graphs
// went through it once; the compiler reads its output back to exactly the same graph,
// and JsonToScript proves that for every graph it converts (anything a script cannot say
// is an error, never a silent change).
#pragma once

#include "tools/chat_script/level_graph.h"

#include <string>
#include <string_view>
#include <vector>

namespace chat_script {

struct ConvertOutput {
  std::string script;
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

ConvertOutput GraphToScript(const LevelGraph& graph);

// Reads the graph's JSON, writes the script, compiles it back (as `scriptName`) and
// checks that the compiled graph is the same, byte for byte in its canonical form.
ConvertOutput JsonToScript(std::string_view jsonText, const std::string& scriptName);

}  // namespace chat_script
