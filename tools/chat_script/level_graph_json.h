// The stored JSON of a level graph. Writing is canonical: one node per line, keys in the
// order the node declares its fields, and a key only where the game would see something
// (defaults left out, except the fields a node of its kind always shows), so the same
// graph always gives the same bytes. Reading is strict, for the converter: anything the
// writer would not reproduce is an error rather than a silent change.
#pragma once

#include "tools/chat_script/level_graph.h"

#include <string>
#include <string_view>
#include <vector>

namespace chat_script {

std::string WriteLevelGraphJson(const LevelGraph& graph);

// The graph object alone at an indent (for embedding into a bundle): "{ … }" without a
// final newline; every line after the first starts with `indent` spaces.
std::string WriteLevelGraphObject(const LevelGraph& graph, int indent);

struct GraphReadResult {
  bool ok = false;
  LevelGraph graph;
  std::vector<std::string> errors;  // "node 'n3': …" or a message about the whole file
};

GraphReadResult ReadLevelGraphJson(std::string_view jsonText);

}  // namespace chat_script
