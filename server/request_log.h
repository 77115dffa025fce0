// The one log line of each request the web service sees: who, what, the answer, how long,
// and why it was refused. Outside text is cut and escaped; report fields never appear.
#pragma once

#include <cstddef>
#include <string>

namespace chatgame::server {

struct RequestLogEntry {
  std::string remote;  // "address:port"
  std::string method;
  std::string path;
  int status = 0;  // 0: closed without an answer
  size_t responseBytes = 0;
  double milliseconds = 0;
  std::string note;
};

std::string FormatRequestLogLine(const RequestLogEntry& entry);

// Logs the line: information for answers below 400, a warning for refusals and closed
// connections, an error for failures of the service itself.
void LogRequest(const RequestLogEntry& entry);

}  // namespace chatgame::server
