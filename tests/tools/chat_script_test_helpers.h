// Shared bits of the chat-script tests: the shipped scripts, the graphs they were
// converted from, and file reading.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace chat_script_test {

namespace fs = std::filesystem;

inline const fs::path kShippedScripts = fs::path(CHATGAME_SOURCE_DIR) / "assets/Scripts";
// The JSON graphs as they were shipped when the scripts took over (level 1010 with its
// four-choice label shortened to fit its button, the one change the compiler asked for):
// a fixture of 39 real graphs for the converter, no longer what the scripts compile to.
inline const fs::path kConvertedGraphs = fs::path(CHATGAME_SOURCE_DIR) / "tests/tools/fixtures/chat_script/graphs";

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Paths under `root` with the extension, relative and sorted.
inline std::vector<fs::path> FilesUnder(const fs::path& root, const std::string& extension) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path().lexically_relative(root));
  std::sort(out.begin(), out.end());
  return out;
}

inline fs::path WithExtension(fs::path path, const char* extension) { return path.replace_extension(extension); }

}  // namespace chat_script_test
