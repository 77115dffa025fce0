// The optional per-run log file: errors and "#W#" milestone lines, appended to
// "<data folder>/<local start time>.log". Off by default; the stored setting "LogToFile" = 1
// switches it on for the next start.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace chatgame {

class LogFileWriter {
 public:
  static constexpr const char* kSettingKey = "LogToFile";

  // Registers the writer when the setting asks for it. Returns whether it is on.
  static bool StartIfEnabled();
  static void Stop();
  // "yyyy-MM-dd_hh-mm-ss-tt.log": 12-hour clock with the AM/PM designator.
  static std::string FileNameFor(std::time_t localStart);
  static const std::filesystem::path& path();
};

}  // namespace chatgame
