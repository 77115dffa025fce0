// Formatting and levels of the per-request log line.
#include "server/request_log.h"

#include "server/text_checks.h"

#include <spdlog/spdlog.h>

namespace chatgame::server {

// Turns a request's entry into one line of text and hands it to spdlog at a level picked from the
// status.
std::string FormatRequestLogLine(const RequestLogEntry& entry) {
  std::string line = entry.remote + " ";
  if (entry.status == 0) {
    line += fmt::format("closed after {:.1f} ms", entry.milliseconds);
  } else {
    line += fmt::format("{} \"{}\" {} {} B {:.2f} ms", CutForLog(entry.method, 16), CutForLog(entry.path, 96),
                        entry.status, entry.responseBytes, entry.milliseconds);
  }
  if (!entry.note.empty()) line += ": " + entry.note;
  return line;
}

void LogRequest(const RequestLogEntry& entry) {
  std::string line = FormatRequestLogLine(entry);
  // The 500 test comes first because 503 would also pass the 400 test. The line goes in as an
  // argument, so braces in a path are not read as format fields.
  if (entry.status >= 500) spdlog::error("{}", line);
  else if (entry.status == 0 || entry.status >= 400) spdlog::warn("{}", line);
  else spdlog::info("{}", line);
}

}  // namespace chatgame::server
