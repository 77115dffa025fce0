// Fuzz targets for the chat-script compiler and the web service's request handling.
#include "fuzz/fuzz_target.h"
#include "server/request_handler.h"
#include "server/service_database.h"
#include "tools/chat_script/script_compiler.h"

#include <cstdlib>
#include <memory>

namespace chatgame_fuzz {
namespace {

// Both mismatches trap: success with empty JSON makes the two sides true, and errors with JSON
// present make them both false.
int chatScript(const uint8_t* data, size_t size) {
  chat_script::CompileOutput out = chat_script::CompileScript(AsText(data, size), "fuzz.chat");
  if (out.ok() == out.json.empty()) __builtin_trap();  // a graph file exactly when there are no errors
  return 0;
}
Registration g_ChatScript("chat-script", chatScript,
                          {"\n", "  - ", " -> ", ":: ", "成功：", "失败：", "图片：", "  选：", "  答案：", "  答错 -> ",
                           "  @clue ", "# ", "\t", "\r\n", "\xef\xbb\xbf", "\xff", "-> ", "::"});

// The request as bytes: "METHOD PATH\n", header lines "Name: value\n", an empty line, then
// the body; whatever is missing stays empty.
chatgame::server::HttpRequest requestOf(std::string_view text) {
  chatgame::server::HttpRequest request;
  // Takes the next line off the front of text, which it changes by reference. Without a newline it
  // takes the rest and leaves text empty; that case is split off because npos + 1 wraps to 0,
  // which would hand back the whole text and keep the header loop from ending.
  auto line = [&text]() {
    size_t end = text.find('\n');
    std::string_view l = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return l;
  };
  std::string_view first = line();
  // Only the first space counts: "GET /log.php" gives method "GET" and path "/log.php". Without a
  // space the whole line is the method and the path stays empty.
  size_t space = first.find(' ');
  request.method = std::string(first.substr(0, space));
  if (space != std::string_view::npos) request.path = std::string(first.substr(space + 1));
  while (!text.empty()) {
    std::string_view header = line();
    if (header.empty()) break;
    size_t colon = header.find(':');
    std::string name(header.substr(0, colon));
    // A line without a colon becomes a name with an empty value.
    std::string value(colon == std::string_view::npos ? std::string_view() : header.substr(colon + 1));
    request.headers.emplace_back(std::move(name), std::move(value));
  }
  request.body = std::string(text);
  return request;
}

int serviceRequest(const uint8_t* data, size_t size) {
  // Opened once and kept for the whole run, so whatever one request stores is there for the next,
  // and a result can depend on earlier inputs.
  static std::unique_ptr<chatgame::server::ServiceDatabase> database = [] {
    std::string error;
    auto db = chatgame::server::ServiceDatabase::Open(":memory:", chatgame::server::ServiceDatabase::OpenMode::CreateIfMissing, error);
    if (!db) std::abort();
    return db;
  }();
  // Holds on to the database, so it is declared after it and destroyed before it. The fixed clock
  // keeps results independent of when the run takes place.
  static chatgame::server::RequestHandler handler(*database, [] { return int64_t(1767225600); });
  chatgame::server::HttpResponse response = handler.Handle(requestOf(AsText(data, size)));
  // A status outside 100 to 599, such as 0 or 600, counts as a crash.
  if (response.status < 100 || response.status > 599) __builtin_trap();
  return 0;
}
Registration g_ServiceRequest("service-request", serviceRequest,
                              {"GET ", "POST ", "HEAD ", "/settings/chatgame.json", "/log.php", "\n",
                               "Content-Type: application/x-www-form-urlencoded\n", "Content-Length: ", "version=",
                               "&deviceid=", "&app=", "&platform=", "%", "%00", "%ff", "+", "=", "&"});

}  // namespace
}  // namespace chatgame_fuzz
