// The developer bundle: the level graphs a writer is trying out, in one file the game's
// developer level mode lists and plays (by default "tmp" in the home folder). Its format
// is written down in assets/README.md; in short:
//
//   {"format": "chatgame-dev-bundle", "version": 1,
//    "graphs": [{"name": asset name, "source": script path, "graph": {level graph}}, …]}
#pragma once

#include "tools/chat_script/level_graph.h"

#include <string>
#include <vector>

namespace chat_script {

inline constexpr const char* kBundleFormat = "chatgame-dev-bundle";
inline constexpr int kBundleVersion = 1;
// A reader may refuse anything larger; the writer never goes past it.
inline constexpr size_t kMaxBundleBytes = 32 * 1024 * 1024;

struct BundleEntry {
  std::string name;    // the asset name: the script's file name without ".chat"
  std::string source;  // the script as named on the command line
  LevelGraph graph;
};

std::string WriteDevBundle(const std::vector<BundleEntry>& entries);

// "Scripts/Friends/小雨_1.chat" → "小雨_1".
std::string AssetNameOfScript(const std::string& path);

}  // namespace chat_script
