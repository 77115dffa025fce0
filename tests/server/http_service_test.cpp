// The web service end to end on loopback: the operator's changes reach the next request
// without a restart, the game's form lands in the reports table, and bad or slow clients
// are refused or closed while the service keeps answering and the database stays whole.
#include "tests/server/service_fixture.h"

#include "engine/net/web_form.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>
#include <thread>

namespace chatgame::server::testing {
namespace {

using namespace std::chrono_literals;

class HttpServiceTest : public ServiceFixture {
 protected:
  std::string Settings() {
    httplib::Client client("127.0.0.1", port());
    auto result = client.Get(std::string(RequestHandler::kSettingsPath));
    if (!result) return "no answer";
    EXPECT_EQ(result->status, 200);
    return result->body;
  }
  size_t ReportCount() {
    std::string error;
    auto reports = database().ReportsSince(0, error);
    return reports ? reports->size() : 0;
  }
};

TEST_F(HttpServiceTest, TheOperatorsHaltReachesTheNextDownloadAndTheGamesReportLandsInTheTable) {
  EXPECT_EQ(Settings(), "{}");
  ASSERT_EQ(Operator({"set", "halt", "1"}), 0);
  EXPECT_EQ(Settings(), R"({"halt":1})");
  ASSERT_EQ(Operator({"set", "halt", "0"}), 0);
  EXPECT_EQ(Settings(), R"({"halt":0})") << "seen without a restart";

  // The very encoding the game posts, with text that needs escaping.
  engine::WebForm form;
  form.AddField("version", "1.0.0");
  form.AddField("deviceid", "a1b2 c3&d=4");
  form.AddField("app", "com.example.chatgame");
  form.AddField("platform", "Linux 桌面");
  httplib::Client client("127.0.0.1", port());
  auto result = client.Post("/log.php", form.Encode(), "application/x-www-form-urlencoded");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);

  std::string printed;
  ASSERT_EQ(Operator({"reports", "--since", "1h"}, &printed), 0);
  nlohmann::json row = nlohmann::json::parse(printed);
  EXPECT_EQ(row["version"], "1.0.0");
  EXPECT_EQ(row["deviceid"], "a1b2 c3&d=4");
  EXPECT_EQ(row["app"], "com.example.chatgame");
  EXPECT_EQ(row["platform"], "Linux 桌面");
}

TEST_F(HttpServiceTest, BadRequestsAreRefusedOrClosedAndTheServiceGoesOn) {
  ASSERT_EQ(Operator({"set", "halt", "1"}), 0);
  const std::string good = "version=1&deviceid=d&app=a&platform=p";
  const std::string sql = "version=1'%3B%20DROP%20TABLE%20reports%3B--&deviceid=%22%20OR%201%3D1&app=a&platform=p";
  std::string chunked70k = "POST /log.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 70; ++i) chunked70k += "400\r\n" + std::string(1024, 'a') + "\r\n";
  chunked70k += "0\r\n\r\n";
  // Requests the server can answer in step ask to close; the others (a body left unread,
  // a stream it cannot follow) must be closed by the server itself.
  struct Case {
    const char* name;
    std::string request;
    int status;  // 0: closed without an answer
  };
  const std::string get = " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
  const Case cases[] = {
      {"declared body over 64 KiB", FormPost(good + "&pad=" + std::string(70 * 1024, 'p')), 413},
      {"declared length of 10 GB, nothing sent",
       "POST /log.php HTTP/1.1\r\nHost: x\r\nContent-Length: 10000000000\r\n\r\n", 413},
      {"chunked body over 64 KiB", chunked70k, 413},
      {"missing fields", FormPost("version=1&app=a"), 400},
      {"field over 256 bytes", FormPost("version=1&deviceid=" + std::string(300, 'd') + "&app=a&platform=p"), 400},
      {"invalid UTF-8", FormPost("version=%C3%28&deviceid=d&app=a&platform=p"), 400},
      {"SQL metacharacters", FormPost(sql), 200},
      {"unknown path", "GET /admin" + get + "\r\n", 404},
      {"wrong method", "PUT /settings/chatgame.json" + get + "Content-Length: 2\r\n\r\n{}", 405},
      {"unrouted method with a body", "TRACE /log.php HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nab", 405},
      {"POST without a body", "POST /log.php" + get + "\r\n", 400},
      {"multipart form", "POST /log.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                         "Content-Length: 8\r\n\r\n--b--\r\n\r\n", 415},
      {"not HTTP at all", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 0},
      {"body shorter than declared", "POST /log.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nversion=1", 400},
  };
  for (const Case& c : cases) {
    RawAnswer answer = SendRaw(port(), c.request);
    EXPECT_EQ(answer.status, c.status) << c.name << ": " << answer.body;
    EXPECT_TRUE(answer.closed) << c.name;
    EXPECT_EQ(Settings(), R"({"halt":1})") << "still answering after: " << c.name;
  }
  std::string error;
  auto reports = database().ReportsSince(0, error);
  ASSERT_TRUE(reports) << error;
  ASSERT_EQ(reports->size(), 1u) << "only the SQL case was a complete report";
  EXPECT_EQ(reports->front().report.version, "1'; DROP TABLE reports;--");
  EXPECT_EQ(reports->front().report.deviceid, "\" OR 1=1");
  EXPECT_EQ(database().IntegrityCheck(), "ok");
}

TEST_F(HttpServiceTest, ATricklingClientIsClosedAtTheDeadlineWhileOthersAreServed) {
  // One header byte every 100 ms: each read is quick, so only the request's deadline ends it.
  std::string request = "GET /settings/chatgame.json HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(200, 's');
  std::optional<RawAnswer> slow;
  auto started = std::chrono::steady_clock::now();
  std::thread trickle([&] { slow = SendRaw(port(), request, 3000ms, 1, 100ms); });
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Settings(), "{}") << "served while the slow client holds a worker";
  trickle.join();
  auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(slow);
  EXPECT_TRUE(slow->closed);
  EXPECT_NE(slow->status, 200);
  EXPECT_LT(took, kRequestDeadline + 1500ms);
  EXPECT_EQ(Settings(), "{}");
}

}  // namespace
}  // namespace chatgame::server::testing
