// What the web service answers, as a plain function of a request: no sockets, no threads of
// its own, so tests and a fuzz target can drive it directly. The HTTP layer (HttpService)
// only moves bytes to and from it.
//
//   GET  /settings/chatgame.json   the remote settings object, as stored by the operator
//   POST /log.php                  a start-up report: "version", "deviceid", "app", "platform"
#pragma once

#include "server/service_database.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chatgame::server {

struct HttpRequest {
  std::string method;  // "GET", "HEAD", "POST", ...
  std::string path;    // decoded, without the query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name (any letter case), or "".
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // For the request's log line: why it was refused, or what was stored. Never a secret.
  std::string note;
};

class RequestHandler {
 public:
  static constexpr size_t kMaxBodyBytes = 64 * 1024;
  static constexpr size_t kMaxFieldBytes = 256;
  static constexpr std::string_view kSettingsPath = "/settings/chatgame.json";
  static constexpr std::string_view kReportPath = "/log.php";

  // `now` gives the reports' arrival time in Unix seconds (the wall clock unless a test
  // fixes it).
  explicit RequestHandler(ServiceDatabase& database, std::function<int64_t()> now = {});

  // Never throws: every failure is a status and a note.
  HttpResponse Handle(const HttpRequest& request) const;

 private:
  HttpResponse ServeSettings(const HttpRequest& request) const;
  HttpResponse StoreReport(const HttpRequest& request) const;

  ServiceDatabase& m_Database;
  std::function<int64_t()> m_Now;
};

}  // namespace chatgame::server
