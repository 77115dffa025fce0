// Analytics and configuration calls: which Java call each one makes, with what arguments.
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_analytics_for_android.h"
#include "sdk/pelagor_config.h"
#include "tests/sdk/sdk_test_support.h"

#include <functional>

namespace {

using chatgame::PelagorAnalytics;
using chatgame::PelagorConfig;
using sdk_test::JavaCall;

// Checks how the static analytics and configuration calls translate into Java calls. The fixture
// obtains the analytics handle before each test and clears the record, so what a test then finds
// in java->calls comes from its own calls. Answers travel the other way, from the recorder's
// config and cloudConfig maps back through the getters.
class PelagorAnalyticsTest : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    // Has to run first: it creates the recorder that java points to.
    SdkTest::SetUp();
    java->sdkPresent = false;  // analytics has no platform test: every call still reaches the SDK
    chatgame::PelagorAnalyticsForAndroid::Instance();  // its getInstance stays out of the cases
    ForgetCalls();
  }
};

TEST_F(PelagorAnalyticsTest, EachCallReachesItsJavaMethod) {
  struct Case {
    const char* what;
    std::function<void()> act;
    JavaCall expected;
  };
  const Case cases[] = {
      {"enter game", [] { PelagorAnalytics::OnEnterGame(); }, {"onEnterGame", "bridge#1", {}}},
      {"launch loading", [] { PelagorAnalytics::OnEnterLaunchLoading(); }, {"onEnterLaunchLoading", "bridge#1", {}}},
      {"guide", [] { PelagorAnalytics::SetUserGuideByStep("3"); }, {"onUserGuideStep", "bridge#1", {"3"}}},
      {"user level", [] { PelagorAnalytics::SetUserLevel(12); }, {"setUserLevel", "bridge#1", {"12"}}},
      {"start", [] { PelagorAnalytics::StartLevel("10030"); }, {"startLevel", "bridge#1", {"10030"}}},
      {"finish", [] { PelagorAnalytics::FinishLevel("7"); }, {"finishLevel", "bridge#1", {"7"}}},
      {"fail", [] { PelagorAnalytics::FailLevel("8"); }, {"failLevel", "bridge#1", {"8"}}},
      {"enter game by id", [] { PelagorAnalytics::Event("vt_enter_game"); }, {"onEnterGame", "bridge#1", {}}},
      {"launch loading by id",
       [] { PelagorAnalytics::Event("vt_enter_launch_loading"); },
       {"onEnterLaunchLoading", "bridge#1", {}}},
      {"case differs", [] { PelagorAnalytics::Event("VT_Enter_Game"); }, {"event", "bridge#1", {"VT_Enter_Game"}}},
      {"longer id", [] { PelagorAnalytics::Event("vt_enter_game "); }, {"event", "bridge#1", {"vt_enter_game "}}},
      {"plain event", [] { PelagorAnalytics::Event("click_setting"); }, {"event", "bridge#1", {"click_setting"}}},
      {"attributes",
       [] { PelagorAnalytics::Event("avatar_usage", {{"save", "7"}}); },
       {"eventMap", "bridge#1", {"avatar_usage", R"({"save":"7"})"}}},
      {"chinese attribute",
       [] { PelagorAnalytics::Event("lovetest", {{"play", "中"}}); },
       {"eventMap", "bridge#1", {"lovetest", R"({"play":"\u4e2d"})"}}},
      {"log switch", [] { PelagorAnalytics::SetLogEnabled(false); }, {"setLogEnabled", "", {"false"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetCalls();
    c.act();
    // Compares the whole record, so an additional Java call fails the case as surely as a wrong
    // one.
    EXPECT_EQ(java->calls, std::vector<JavaCall>{c.expected});
  }
}

TEST_F(PelagorAnalyticsTest, ConfigValueForKeyAnswersWhatTheSDKSays) {
  java->cloudConfig = {{"multiplier", "5"}};
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("multiplier", "3"), "5");
  // The caller's default is handed to Java as the second argument, and the answer that comes back
  // is returned.
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("missing", "3"), "3");
  EXPECT_EQ(java->calls.back(), (JavaCall{"getCloudConfig", "bridge#1", {"missing", "3"}}));
}

TEST_F(PelagorAnalyticsTest, ConfigGettersReadTheirKeys) {
  const std::pair<std::function<std::string()>, std::string> cases[] = {
      {PelagorConfig::getIdForVideo, "mPlacementId_rewardvideo_all"},
      {PelagorConfig::getIdForInterstitial, "mPlacementId_interstitial_all"},
      {PelagorConfig::getIdForBanner, "mPlacementId_native_all"},
      {PelagorConfig::getIdForSplash, "mPlacementId_splash_all"},
      {PelagorConfig::getAPPID, "mGameId_AppId"},
      {PelagorConfig::getAPPKEY, "mGameId_AppKey"},
      {PelagorConfig::getIdForAnalytic, "mGameId_analytic_key"},
      {PelagorConfig::getChannel, "mGameId_analytic_channel"},
  };
  for (const auto& [getter, key] : cases) {
    // The value names its key, so a getter that read a different key would return a visibly
    // different text.
    java->config[key] = "value of " + key;
    EXPECT_EQ(getter(), "value of " + key);
    EXPECT_EQ(java->calls.back(), (JavaCall{"getBasicConfigValueFromAssets", "", {key}}));
    // The log survives from one round to the next, but each round has its own key, so one line per
    // key means one read per getter call. The line carries the key and not the value.
    EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: getGameConfig " + key), 1);
  }
}

}  // namespace
