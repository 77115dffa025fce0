// The start-up report to the game's web service, and where that service is.
#include "base/utils.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace chatgame {

namespace {

constexpr const char* kBaseUrlKey = "WebServiceBaseUrl";
constexpr const char* kBaseUrlVariable = "CHATGAME_SERVICE_URL";
constexpr std::uint64_t kReportAnswerMaxBytes = 64 * 1024;
constexpr double kReportTimeoutSeconds = 60;

// The host part of "scheme://host[:port]/...", lower-cased, without brackets or port.
std::string hostOf(std::string_view url) {
  size_t start = url.find("://");
  if (start == std::string_view::npos) return {};
  std::string_view rest = url.substr(start + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string host;
  if (!rest.empty() && rest.front() == '[') {
    host = std::string(rest.substr(1, rest.find(']') - 1));
  } else {
    host = std::string(rest.substr(0, rest.find(':')));
  }
  for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

bool isLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

std::string Utils::GetWebServiceBaseUrl() {
  std::string url = engine::Settings().GetString(kBaseUrlKey);
  const char* source = kBaseUrlKey;
  if (url.empty()) {
    const char* env = std::getenv(kBaseUrlVariable);
    url = env ? env : "";
    source = kBaseUrlVariable;
  }
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (url.empty()) return {};
  // The report carries the device's identifier: it travels encrypted, except to this
  // machine (the local service used in development and tests).
  bool https = url.rfind("https://", 0) == 0;
  bool http = url.rfind("http://", 0) == 0;
  if (!https && !(http && isLoopback(hostOf(url)))) {
    engine::log::Error("Web service address from {} refused (https only, or http to this machine): {}", source, url);
    return {};
  }
  return url;
}

engine::Routine Utils::RemoteLogging() {
  std::string base = GetWebServiceBaseUrl();
  if (base.empty()) {
    engine::log::Info("Start-up report not sent: no web service address, the game runs offline");
    co_return;
  }
  engine::WebForm form;
  form.AddField("version", engine::platform::AppVersion());
  form.AddField("deviceid", engine::platform::DeviceId());
  form.AddField("app", engine::platform::PackageId());
  form.AddField("platform", engine::platform::PlatformName());
  // The answer is ignored, so a few kilobytes are plenty; a service that never answers
  // must not hold a connection open for the whole run.
  engine::WebRequestOptions options;
  options.maxBodyBytes = kReportAnswerMaxBytes;
  options.timeoutSeconds = kReportTimeoutSeconds;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(base + "/log.php", form, options);
  engine::WebRequest* pending = request.get();
  auto done = [pending] { return pending->isDone(); };
  co_await engine::WaitUntil(done);
  // The answer does not matter to the game; one line says how it went.
  if (request->result() == engine::WebRequestResult::Success) engine::log::Info("Start-up report sent");
  else engine::log::Info("Start-up report failed: {}", request->error());
}

}  // namespace chatgame
