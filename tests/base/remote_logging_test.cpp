// The start-up report in the real game against a loopback web service: one form post
// with the four fields in order, never repeated; offline without a service address.
#include "base/utils.h"

#include "engine/core/time.h"
#include "engine/net/web_form.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "tests/support/answer_gate.h"
#include "tests/support/game_harness.h"
#include "tests/support/real_time.h"
#include "tests/support/service_url_variable.h"

#include "tests/support/loopback_server.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace chatgame {
namespace {

using testing_support::ServiceUrlVariable;

// The service's handler runs on a server thread while the test thread steps the game, so what they
// share is guarded by a mutex or atomic.
class RemoteLoggingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One request per connection, after which the server closes it.
    m_Server.set_keep_alive_max_count(1);
    m_Server.Post("/log.php", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // The lock is released before the gate wait below. Otherwise bodies() would block the test
        // thread for as long as an answer is held back.
        std::lock_guard lock(m_Mutex);
        m_Bodies.push_back(req.body);
      }
      if (m_SlowAnswer) m_Gate.Wait();
      res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(m_Loopback.Start());
  }
  // One test stops the server itself, so Stop can run a second time here. It must come before the
  // members are destroyed, because the handler uses the mutex, the list and the gate.
  void TearDown() override { m_Loopback.Stop(); }
  std::vector<std::string> bodies() {
    // Returns a copy made under the lock, so the caller can examine it while requests still come
    // in.
    std::lock_guard lock(m_Mutex);
    return m_Bodies;
  }
  std::string base() const { return m_Loopback.Url(); }
  // Steps frames with a short pause (bytes travel in real time) for up to 10 s of wall time.
  static bool StepRealUntil(testing_support::GameHarness& game, const std::function<bool()>& done) {
    return testing_support::StepRealUntil([&game] { game.Step(); }, done);
  }
  static int count(const testing_support::GameHarness& game, std::string_view text) {
    int n = 0;
    // Counts lines, not occurrences: the comparison adds 0 or 1 for each line.
    for (auto& line : game.logLines()) n += line.find(text) != std::string::npos;
    return n;
  }

  testing_support::LoopbackServer m_Loopback;
  // Bound to a member of m_Loopback, which therefore has to be declared first.
  httplib::Server& m_Server = m_Loopback.http;
  std::mutex m_Mutex;
  std::vector<std::string> m_Bodies;
  std::atomic<bool> m_SlowAnswer{false};
  testing_support::AnswerGate m_Gate{std::chrono::seconds(3)};
};

TEST_F(RemoteLoggingTest, TheGamePostsItsReportOnceAtStartUp) {
  ServiceUrlVariable variable(nullptr);
  testing_support::HarnessOptions options;
  std::string url = base() + "/";  // a trailing slash is not doubled
  options.beforeBoot = [url] { engine::Settings().SetString("WebServiceBaseUrl", url); };
  testing_support::GameHarness game(options);
  // The log line is written once the answer has arrived, so by then the server has recorded the
  // body.
  ASSERT_TRUE(StepRealUntil(game, [&] { return game.Logged("Start-up report sent"); }));
  ASSERT_EQ(bodies().size(), 1u);
  engine::WebForm expected;
  expected.AddField("version", engine::platform::AppVersion());
  expected.AddField("deviceid", engine::platform::DeviceId());
  expected.AddField("app", engine::platform::PackageId());
  expected.AddField("platform", engine::platform::PlatformName());
  // Comparing the whole encoded body covers the names, the values, their escaping and their order
  // at once.
  EXPECT_EQ(bodies()[0], expected.Encode());
  game.StepSeconds(3);  // through the loading scene and into the next
  EXPECT_EQ(bodies().size(), 1u);
}

TEST_F(RemoteLoggingTest, ASlowAnswerStillArrivesAfterTheLoadingSceneHasEnded) {
  m_SlowAnswer = true;  // 3 s, and until the loading scene is gone
  // Declared before the game, so the address is in place when the game boots and outlives it.
  ServiceUrlVariable variable(base().c_str());
  testing_support::GameHarness game;
  auto step = [&game] { game.Step(); };
  // The answer is held back while the scenes change, so the request has to survive the end of the
  // scene in which it began.
  ASSERT_TRUE(testing_support::StepPacedUntil(step, [&] { return game.activeSceneIndex() != int(SceneType::Intro); }));
  EXPECT_EQ(count(game, "Start-up report"), 0);
  m_Gate.Open();
  // Waits for either outcome, so a failed report ends the wait at once and the next check shows
  // it, instead of running into the timeout.
  ASSERT_TRUE(StepRealUntil(game, [&] { return count(game, "Start-up report") > 0; }));
  EXPECT_EQ(count(game, "Start-up report sent"), 1);
  EXPECT_EQ(bodies().size(), 1u);
}

TEST_F(RemoteLoggingTest, AnUnansweredReportIsNotRepeated) {
  // The server has to be gone before the game boots, since the report goes out during start-up.
  m_Loopback.Stop();  // nobody listens on the port any more
  ServiceUrlVariable variable(base().c_str());
  testing_support::GameHarness game;
  ASSERT_TRUE(StepRealUntil(game, [&] { return game.Logged("Start-up report failed: "); }));
  game.StepSeconds(3);
  // The shorter text matches sent and failed reports alike, so a second attempt would be counted
  // however it ended.
  EXPECT_EQ(count(game, "Start-up report"), 1);
}

TEST_F(RemoteLoggingTest, WithoutAServiceAddressTheGameRunsOffline) {
  ServiceUrlVariable variable(nullptr);
  testing_support::GameHarness game;
  game.StepSeconds(2);
  EXPECT_EQ(count(game, "Start-up report not sent: no web service address, the game runs offline"), 1);
  EXPECT_TRUE(bodies().empty());
  EXPECT_EQ(game.activeSceneIndex(), int(SceneType::Game));  // a new player went on into level 1
}

TEST_F(RemoteLoggingTest, TheServiceAddressComesFromTheStoreThenTheEnvironmentAndMustBeSafe) {
  testing_support::GameHarness game;
  struct Case {
    const char* stored;
    const char* variable;
    const char* expected;
  } cases[] = {
      {"https://svc.example.com/", "https://other.example.com", "https://svc.example.com"},
      {"", "https://other.example.com//", "https://other.example.com"},
      {"", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost:9000/api", nullptr, "http://localhost:9000/api"},
      {"http://svc.example.com", nullptr, ""},  // the device id would travel in the clear
      {"http://127.0.0.1.evil.example/", nullptr, ""},
      {"ftp://svc.example.com", nullptr, ""},
      {"", nullptr, ""},
  };
  // The stored address wins over the variable, and trailing slashes are cut, even two of them.
  // Plain http passes for the local machine alone, and the host is compared as a whole: a longer
  // name that merely begins like the loopback address is refused. A refused address gives an empty
  // string, the same as having none.
  for (const Case& c : cases) {
    // Lives for one round, so each case sees its own variable.
    ServiceUrlVariable variable(c.variable);
    engine::Settings().SetString("WebServiceBaseUrl", c.stored);
    EXPECT_EQ(Utils::GetWebServiceBaseUrl(), c.expected) << c.stored << " / " << (c.variable ? c.variable : "-");
  }
}

}  // namespace
}  // namespace chatgame
