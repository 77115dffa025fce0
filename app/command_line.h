// The chatgame command line (scripts, tests and CI rely on it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace chatgame {

struct CommandLine {
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  long long frames = 0;  // 0 = no limit
  std::optional<unsigned> autoplaySeed;  // set by --autoplay[=SEED]
  bool autoplayReading = false;          // --autoplay-reading: the bot's reading tour too
  int exitAfterLevel = 0;                // 0 = never
  bool coverPaths = false;               // --cover-paths
  std::string screenshotsDir;
  int startScene = 0;
  bool printSettings = false;
  std::string ads;  // "simulated", "none", or empty for the build's default
  bool help = false;
  std::string error;  // set when the arguments are unusable
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();

}  // namespace chatgame
