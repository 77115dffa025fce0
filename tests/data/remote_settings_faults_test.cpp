// The settings download of the real game against a web server that misbehaves: never
// answers, answers 500, trickles, closes at once, sends 50 MB. The game plays on meanwhile,
// a stall is found after 15 s of the fixed clock, every failure is retried 1 s later, and
// a huge body is cut at the settings limit.
#include "data/remote_settings_manager.h"

#include "base/scene_type.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "tests/support/fault_server.h"
#include "tests/support/game_harness.h"
#include "tests/support/real_time.h"
#include "tests/support/service_url_variable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace chatgame {
namespace {

using testing_support::Fault;
using testing_support::FaultServer;

constexpr double kFrame = 1.0 / 60;
const std::string kRetryLine = ", retry in 1 secs.";
constexpr const char* kSettingsPath = "/settings/chatgame.json";

class RemoteSettingsFaultsTest : public ::testing::Test {
 protected:
  struct Line {
    double time;  // game time when it was logged
    std::string text;
  };

  void Boot(Fault fault) {
    m_Server.emplace(fault);
    if (m_Configure) m_Configure(*m_Server);
    ASSERT_TRUE(m_Server->Start());
    m_Start = "#W# Start download file at: " + m_Server->Url(kSettingsPath);
    m_Listener = engine::log::AddListener([this](engine::LogLevel, std::string_view text) {
      if (!text.starts_with("#W# Start download") && !text.starts_with("Download file failed") &&
          !text.starts_with("Web request aborted") && !text.starts_with("RemoteSettings: H:"))
        return;
      std::lock_guard lock(m_Mutex);
      m_Lines.push_back({engine::Time::realtimeAsDouble(), std::string(text)});
    });
    testing_support::HarnessOptions options;
    std::string url = m_Server->Url();
    options.beforeBoot = [url] { engine::Settings().SetString("WebServiceBaseUrl", url); };
    m_Game.emplace(options);
  }
  void TearDown() override {
    m_Game.reset();
    if (m_Listener) engine::log::RemoveListener(m_Listener);
    if (m_Server) m_Server->Stop();
  }

  // One frame, timed on the wall clock: a transfer that blocked the main thread would show.
  void Step() {
    auto begin = std::chrono::steady_clock::now();
    m_Game->Step();
    m_LongestFrame = std::max(m_LongestFrame, std::chrono::steady_clock::now() - begin);
    ++m_Frames;
  }
  // Frames as fast as they go (the fixed clock) until `done` or `seconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds / kFrame) + 1; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  bool StepRealUntil(const std::function<bool()>& done) {
    return testing_support::StepRealUntil([this] { Step(); }, done);
  }

  std::vector<Line> Lines(std::string_view prefix) {
    std::lock_guard lock(m_Mutex);
    std::vector<Line> found;
    for (auto& line : m_Lines)
      if (line.text.starts_with(prefix)) found.push_back(line);
    return found;
  }
  size_t Starts() { return Lines(m_Start).size(); }
  size_t Failures() { return Lines("Download file failed: ").size(); }

  // Whatever the network does, the game went on: the loading scene ended, level 1 began,
  // and no frame waited on the network (a blocking transfer would hold one for 15 s or more;
  // the frame-time figures are bench/remote_settings_faults_bench's).
  void ExpectTheGamePlayedOn() {
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(m_Game->activeSceneIndex(), int(SceneType::Game));
    EXPECT_TRUE(m_Game->Logged("#W# Start level: "));
    EXPECT_LT(m_LongestFrame, std::chrono::seconds(14));  // a blocked transfer holds one 15 s
  }
  // The failure logged last is followed by a fresh request 1 s later on the fixed clock.
  void ExpectRetryOneSecondAfterTheFailure() {
    size_t starts = Starts();
    double failedAt = Lines("Download file failed: ").back().time;
    ASSERT_TRUE(StepUntil([&] { return Starts() > starts; }, 2));
    EXPECT_NEAR(Lines(m_Start).back().time - failedAt, 1.0, 2 * kFrame);
  }

  testing_support::ServiceUrlVariable m_NoVariable{nullptr};
  std::optional<FaultServer> m_Server;
  std::function<void(FaultServer&)> m_Configure;
  std::optional<testing_support::GameHarness> m_Game;
  std::string m_Start;
  std::mutex m_Mutex;
  std::vector<Line> m_Lines;
  int m_Listener = 0;
  std::chrono::steady_clock::duration m_LongestFrame{};
  int m_Frames = 0;
};

TEST_F(RemoteSettingsFaultsTest, AServerThatNeverAnswersIsFoundStalledAfter15Seconds) {
  Boot(Fault::NeverAnswers);
  ASSERT_TRUE(StepRealUntil([&] { return m_Server->requestsFor(kSettingsPath) == 1; }));
  ASSERT_TRUE(StepUntil([&] { return Failures() == 1; }, 17));
  Line failure = Lines("Download file failed: ").back();
  EXPECT_EQ(failure.text, "Download file failed: Timeout" + kRetryLine);
  double stalled = failure.time - Lines(m_Start).front().time;
  EXPECT_GE(stalled, 15.0 - kFrame / 2);  // 900 frames of 1/60 s add up to a hair over 15
  EXPECT_LE(stalled, 16.0);
  ExpectRetryOneSecondAfterTheFailure();
  ASSERT_TRUE(StepRealUntil([&] { return m_Server->requestsFor(kSettingsPath) == 2; }));
  ExpectTheGamePlayedOn();
}

TEST_F(RemoteSettingsFaultsTest, AnErrorStatusIsRetriedEverySecond) {
  Boot(Fault::Answers500);
  for (size_t round = 1; round <= 2; ++round) {
    ASSERT_TRUE(StepRealUntil([&] { return Failures() == round; }));
    EXPECT_EQ(Lines("Download file failed: ").back().text,
              "Download file failed: HTTP/1.1 500 Internal Server Error" + kRetryLine);
    ExpectRetryOneSecondAfterTheFailure();
  }
  ExpectTheGamePlayedOn();
  EXPECT_EQ(Lines("RemoteSettings: H:").size(), 0u);
}

TEST_F(RemoteSettingsFaultsTest, AConnectionClosedAtOnceIsRetriedEverySecond) {
  Boot(Fault::ClosesAtOnce);
  ASSERT_TRUE(StepRealUntil([&] { return Failures() == 1; }));
  std::string text = Lines("Download file failed: ").back().text;
  EXPECT_TRUE(text.ends_with(kRetryLine)) << text;
  EXPECT_EQ(text.find("Timeout"), std::string::npos) << text;
  ExpectRetryOneSecondAfterTheFailure();
  ExpectTheGamePlayedOn();
}

TEST_F(RemoteSettingsFaultsTest, ATrickledAnswerIsNeverCutOffWhileItMoves) {
  m_Configure = [](FaultServer& server) {
    server.trickleBody = R"({"halt":0})";
    server.trickleGap = std::chrono::milliseconds(400);  // 4 s for the whole body
  };
  Boot(Fault::Trickles);
  ASSERT_TRUE(testing_support::StepPacedUntil([this] { Step(); },
                                              [&] { return !Lines("RemoteSettings: H: 0").empty(); }));
  EXPECT_EQ(Failures(), 0u);
  EXPECT_EQ(m_Server->requestsFor(kSettingsPath), 1);
  EXPECT_EQ(engine::Settings().GetString("RemoteSettings"), R"({"halt":0})");
  ExpectTheGamePlayedOn();
}

TEST_F(RemoteSettingsFaultsTest, AHugeAnswerIsCutAtTheSettingsLimit) {
  Boot(Fault::Sends50MB);
  ASSERT_TRUE(StepRealUntil([&] { return Failures() == 1; }));
  const std::string limit = std::to_string(RemoteSettingsManager::kMaxSettingsBytes);
  EXPECT_EQ(Lines("Download file failed: ").back().text,
            "Download file failed: Response body over the limit of " + limit + " bytes" + kRetryLine);
  std::string aborted = "Web request aborted: the answer from " + m_Server->Url(kSettingsPath) +
                        " is longer than its limit of " + limit + " bytes";
  EXPECT_FALSE(Lines(aborted).empty()) << aborted;
  ExpectRetryOneSecondAfterTheFailure();
  ExpectTheGamePlayedOn();
  m_Server->Stop();
  // Far from all of it was sent: the client stopped reading at the limit (what the
  // sockets' buffers took in is all that went on).
  EXPECT_LT(m_Server->bytesSent(), m_Server->connections() * 16LL * 1000 * 1000);
  EXPECT_FALSE(engine::Settings().HasKey("RemoteSettings"));
}

}  // namespace
}  // namespace chatgame
