// The developer bundle: the level graphs a writer is trying out, in one file made by
// `chatgame-script --bundle` (its format is written down in assets/README.md). Reading it
// never fails: a file that cannot be used gives no entries and a notice for the list.
#pragma once

#include "data/state_graph.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

class DevBundle {
 public:
  static constexpr const char* kFormat = "chatgame-dev-bundle";
  static constexpr int kVersion = 1;
  static constexpr std::uintmax_t kMaxBytes = 32 * 1024 * 1024;
  static constexpr int kMaxNesting = 64;

  struct Entry {
    std::string name;                    // the graph's asset name: the list label
    std::shared_ptr<StateGraph> graph;   // null when the graph does not load
  };

  // The entries in the bundle's order. An entry without a text name is left out (logged);
  // a graph that does not load keeps its entry with a null graph, and playing it shows the
  // chat level's broken-level notice.
  std::vector<Entry> entries;
  // For the list when it is empty: why (no file, a file that cannot be read, no graphs).
  std::string notice;

  static DevBundle Read(const std::filesystem::path& file);
  // Reads bundle text (tests, and Read once the file is in memory); `file` names it in logs.
  static DevBundle Parse(std::string_view text, const std::string& file);
};

}  // namespace chatgame
