// Routing, limits and the two endpoints of the web service.
#include "server/request_handler.h"

#include "server/form_body.h"
#include "server/text_checks.h"

#include <array>
#include <chrono>
#include <exception>
#include <optional>

namespace chatgame::server {

namespace {

// Answers a parsed HTTP request without touching sockets: Handle checks path, body size and method
// in that order, then passes to ServeSettings, which returns the stored settings text, or
// StoreReport, which decodes and checks a form before saving it. A failed check returns at once
// through Refuse, so nothing is written unless the whole report passed. The handler's own state is
// just a database reference and a clock.
constexpr std::array<const char*, 4> kReportFields = {"version", "deviceid", "app", "platform"};

// Folds only ASCII letters, independent of the locale, which is enough for header names and media
// types; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

HttpResponse Refuse(int status, std::string reason) {
  HttpResponse response;
  response.status = status;
  // Copies the reason for the client before the next line moves it into the note for the log.
  response.body = reason + "\n";
  response.note = std::move(reason);
  return response;
}

HttpResponse MethodNotAllowed(const HttpRequest& request, const char* allowed) {
  HttpResponse response = Refuse(405, "method " + CutForLog(request.method, 16) + " not allowed");
  // HTTP requires a 405 answer to list the permitted methods in Allow.
  response.headers.emplace_back("Allow", allowed);
  return response;
}

int64_t WallClockSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Returns the first match. An absent header and an empty one both give an empty string, so callers
// cannot tell them apart.
std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoringCase(key, name)) return value;
  return {};
}

// An empty `now` selects the wall clock; a caller can pass its own to control the time stored with
// reports.
RequestHandler::RequestHandler(ServiceDatabase& database, std::function<int64_t()> now)
    : m_Database(database), m_Now(now ? std::move(now) : WallClockSeconds) {}

HttpResponse RequestHandler::Handle(const HttpRequest& request) const {
  try {
    if (!IsValidUtf8(request.path)) return Refuse(400, "path is not valid UTF-8");
    bool settings = request.path == kSettingsPath;
    bool report = request.path == kReportPath;
    if (!settings && !report) return Refuse(404, "no such path");
    if (request.body.size() > kMaxBodyBytes)
      return Refuse(413, "body of " + std::to_string(request.body.size()) + " bytes, over " +
                             std::to_string(kMaxBodyBytes));
    if (settings) {
      // HEAD gets the same response as GET here, body included.
      if (request.method != "GET" && request.method != "HEAD") return MethodNotAllowed(request, "GET, HEAD");
      return ServeSettings(request);
    }
    if (request.method != "POST") return MethodNotAllowed(request, "POST");
    return StoreReport(request);
  } catch (const std::exception& e) {
    return Refuse(500, std::string("internal error: ") + e.what());
  }
}

HttpResponse RequestHandler::ServeSettings(const HttpRequest& request) const {
  std::string error;
  std::optional<std::string> text = m_Database.SettingsText(error);
  if (!text) return Refuse(503, "settings unavailable: " + error);
  HttpResponse response;
  response.contentType = "application/json";
  response.body = std::move(*text);
  // A halt must reach the next start, not a copy kept by some cache on the way.
  response.headers.emplace_back("Cache-Control", "no-cache");
  return response;
}

HttpResponse RequestHandler::StoreReport(const HttpRequest& request) const {
  std::string contentType = request.Header("Content-Type");
  // Drops parameters: "application/x-www-form-urlencoded; charset=utf-8" is compared without its
  // charset. With no ';' find gives npos and substr keeps everything. An absent type is let
  // through below.
  std::string_view mediaType = std::string_view(contentType).substr(0, contentType.find(';'));
  while (!mediaType.empty() && mediaType.back() == ' ') mediaType.remove_suffix(1);
  if (!mediaType.empty() && !EqualsIgnoringCase(mediaType, "application/x-www-form-urlencoded"))
    return Refuse(415, "content type " + CutForLog(mediaType, 48) + " is not a form");

  std::optional<FormFields> fields = DecodeFormBody(request.body);
  if (!fields) return Refuse(400, "broken %-escape in the form");

  // Each slot points into `fields`, which must stay unchanged until the report is built; null
  // means not seen yet. Unknown names match no slot and are ignored.
  std::array<const std::string*, kReportFields.size()> values{};
  for (const auto& [name, value] : *fields) {
    for (size_t i = 0; i < kReportFields.size(); ++i) {
      if (name != kReportFields[i]) continue;
      // Two values for one field: storing either would be a guess.
      if (values[i]) return Refuse(400, std::string("field \"") + kReportFields[i] + "\" given twice");
      values[i] = &value;
    }
  }
  for (size_t i = 0; i < kReportFields.size(); ++i) {
    std::string field = std::string("field \"") + kReportFields[i] + "\"";
    // Missing and empty differ: "app=" sets the pointer to an empty string and is accepted, while
    // leaving out app is refused.
    if (!values[i]) return Refuse(400, field + " is missing");
    if (values[i]->size() > kMaxFieldBytes)
      return Refuse(400, field + " is " + std::to_string(values[i]->size()) + " bytes, over " +
                             std::to_string(kMaxFieldBytes));
    if (!IsValidUtf8(*values[i])) return Refuse(400, field + " is not valid UTF-8");
  }

  // Filled by position, so the order of kReportFields must match the order of StartupReport's
  // members.
  StartupReport report{*values[0], *values[1], *values[2], *values[3]};
  std::string error;
  if (!m_Database.AddReport(report, m_Now(), error)) return Refuse(503, "report not stored: " + error);
  HttpResponse response;
  response.body = "ok\n";
  // The device's identifier stays out of the log.
  response.note = "report stored: app \"" + CutForLog(report.app, 48) + "\", version \"" +
                  CutForLog(report.version, 24) + "\", platform \"" + CutForLog(report.platform, 24) + "\"";
  return response;
}

}  // namespace chatgame::server
