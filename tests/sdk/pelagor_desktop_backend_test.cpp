// Off Android: ads are never ready, analytics lands in the log and in analytics.jsonl.
#include "sdk/pelagor_desktop_backend.h"

#include "engine/platform/platform.h"
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_config.h"
#include "sdk/pelagor_sdk.h"
#include "tests/sdk/sdk_test_support.h"
#include "tests/support/temp_dir.h"

#include <fstream>

namespace {

using chatgame::PelagorAnalytics;

// Runs the static SDK calls against the real desktop backend in place of the recorder. Analytics
// calls are checked through the lines they append to analytics.jsonl in a temporary data folder
// and through the captured log. Ad and configuration reads are checked by their answers and by
// notices that must not repeat.
class PelagorDesktopBackendTest : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Saved before the path is changed, because the path is global and TearDown must put it back
    // for other tests.
    m_OldDataPath = engine::platform::PersistentDataPath();
    engine::platform::SetPersistentDataPath(m_Data.path());
    chatgame::PelagorSDK::SetJavaBackend(std::make_unique<chatgame::PelagorDesktopBackend>());
    // The recorder is no longer the installed backend, so helpers that go through java, such as
    // ForgetCalls, are not for these tests.
    java = nullptr;
  }
  void TearDown() override {
    engine::platform::SetPersistentDataPath(m_OldDataPath);
    SdkTest::TearDown();
  }
  // Opens the file afresh on each call. A file that was never created gives an empty vector, which
  // the ads test relies on.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::ifstream in(m_Data.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Outlives TearDown, so the global path is restored while this folder object still exists.
  testing_support::TempDir m_Data;
  std::filesystem::path m_OldDataPath;
};

TEST_F(PelagorDesktopBackendTest, AnalyticsCallsBecomeJsonLines) {
  PelagorAnalytics::StartLevel("3");
  PelagorAnalytics::Event("level_data", {{"start", "3"}});
  PelagorAnalytics::SetUserLevel(4);
  PelagorAnalytics::SetLogEnabled(true);
  PelagorAnalytics::Event("vt_enter_game");
  PelagorAnalytics::Event("lovetest", {{"play", "中"}});
  PelagorAnalytics::Event("bad\xFF");
  const std::vector<std::string> expected = {
      R"({"call":"startLevel","args":["3"]})",
      R"({"call":"eventMap","args":["level_data","{\"start\":\"3\"}"]})",
      R"({"call":"setUserLevel","args":[4]})",
      R"({"call":"setLogEnabled","args":[true]})",
      R"({"call":"onEnterGame","args":[]})",
      R"({"call":"eventMap","args":["lovetest","{\"play\":\"\\u4e2d\"}"]})",
      "{\"call\":\"event\",\"args\":[\"bad\xEF\xBF\xBD\"]}",
  };
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor analytics: " + expected[0]), 1);
}

TEST_F(PelagorDesktopBackendTest, AdsAreNeverReadyAndConfigIsEmpty) {
  chatgame::PelagorSDK::initSDK();
  chatgame::PelagorAdvert::LoadRewardVideo();
  EXPECT_FALSE(chatgame::PelagorAdvert::VideoIsReady());
  EXPECT_FALSE(chatgame::PelagorAdvert::InterstitialIsReady());
  chatgame::PelagorAdvert::CloseSplashAd(true);
  EXPECT_EQ(chatgame::PelagorConfig::getIdForVideo(), "");
  // Reading the same key again gives the same answer, while the notice counted below must still
  // appear once.
  EXPECT_EQ(chatgame::PelagorConfig::getIdForVideo(), "");
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("multiplier", "3"), "3");
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("multiplier", "3"), "3");
  EXPECT_EQ(CountLogged(engine::LogLevel::Info,
                        "Pelagor: no SDK configuration on this platform, \"mPlacementId_rewardvideo_all\" reads as empty"),
            1);
  EXPECT_EQ(CountLogged(engine::LogLevel::Info,
                        "Pelagor: no cloud configuration on this platform, \"multiplier\" gives its default \"3\""),
            1);
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "vantusdk: is not android platform"), 1);
  EXPECT_TRUE(Lines().empty()) << "ads and reads are not analytics";
}

TEST_F(PelagorDesktopBackendTest, AnUnwritableFileIsLoggedOnce) {
  // A folder where the file should be: no write can succeed, not even as root.
  std::filesystem::create_directory(m_Data.path() / "analytics.jsonl");
  PelagorAnalytics::FailLevel("5");
  PelagorAnalytics::FinishLevel("5");
  // The second call also reaches the log, so a failed write does not cost the log line.
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, R"(Pelagor analytics: {"call":"finishLevel","args":["5"]})"), 1);
  EXPECT_TRUE(LoggedContaining("Pelagor: cannot write analytics to"));
  // Two calls failed to write, yet only one error may be logged at all.
  EXPECT_EQ(CountAtLevel(engine::LogLevel::Error), 1);
}

}  // namespace
