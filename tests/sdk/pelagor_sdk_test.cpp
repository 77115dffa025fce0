// Start-up of the bridge: what the SDK sees and in which order, once per SDK.
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_for_android.h"
#include "sdk/pelagor_sdk.h"
#include "tests/sdk/sdk_test_support.h"

#include <algorithm>

namespace {

using chatgame::PelagorSDK;
using sdk_test::JavaCall;

// Checks start-up through the recorder's call list, the log and the listener's state. initSDK acts
// once for each installed backend: a repeat only warns, while SetJavaBackend makes the state
// uninitialised again. Tests that swap the backend therefore also point java at the new recorder
// before starting up.
class PelagorSDKTest : public sdk_test::SdkTest {};

TEST_F(PelagorSDKTest, StartUpCallsTheSDKInOrder) {
  java->config = {{"mGameId_AppId", "app-1"}, {"mGameId_AppKey", "key-1"}, {"mPlacementId_splash_all", "splash-9"}};
  PelagorSDK::setLogDebug(true);
  EXPECT_FALSE(PelagorSDK::initialized());
  PelagorSDK::initSDK();

  // The two getInstance calls give two handles, bridge#1 for analytics and bridge#2 for ads, and
  // the ad calls must use the second. The listener is registered before Java's initSDK, so it is
  // already there while that runs.
  const std::vector<JavaCall> expected = {
      {"getInstance", "", {}},  // the analytics handle
      {"setLogEnabled", "", {"true"}},
      {"getInstance", "", {}},  // the ad handle, its own
      {"setAndroidListener", "bridge#2", {"listener"}},
      {"currentActivity", "", {}},
      {"getBasicConfigValueFromAssets", "", {"mGameId_AppId"}},
      {"getBasicConfigValueFromAssets", "", {"mGameId_AppKey"}},
      {"initSDK", "bridge#2", {"activity", "app-1", "key-1"}},
      {"getBasicConfigValueFromAssets", "", {"mPlacementId_splash_all"}},
      {"setSplashPlacementId", "bridge#2", {"splash-9"}},
  };
  EXPECT_EQ(java->calls, expected);
  EXPECT_TRUE(PelagorSDK::initialized());
  EXPECT_NE(PelagorSDK::Instance(), nullptr);
  // The recorder holds the activity weakly, so this is true only once the caller has let go of its
  // last reference.
  EXPECT_TRUE(java->lastActivity.expired()) << "the activity handle must be released";
  EXPECT_TRUE(java->listener->HasReceiveAdAction());
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "VantuSDK version: 1.1.33"), 1);
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: getGameConfig mGameId_AppKey"), 1);
  EXPECT_FALSE(LoggedContaining("key-1")) << "the app key stays out of the log";
}

TEST_F(PelagorSDKTest, ASecondInitOnlyWarns) {
  PelagorSDK::initSDK();
  const auto* marker = PelagorSDK::Instance();
  ForgetCalls();
  PelagorSDK::initSDK();
  EXPECT_TRUE(java->calls.empty());
  EXPECT_EQ(PelagorSDK::Instance(), marker);
  EXPECT_EQ(CountLogged(engine::LogLevel::Warning,
                        "[Pelagor Ads] The SDK has been initialized, please do not initialize the SDK repeatedly."),
            1);
}

TEST_F(PelagorSDKTest, SplashPlacementIsSetOnlyWhenConfigured) {
  struct Case {
    bool sdkPresent;
    const char* splashId;
    bool expectSplash;
  };
  // A lower-case "xxx" counts as not configured, just like an empty id, but "XXX" is passed on, so
  // the comparison heeds case. Without an SDK "splash-1" is still set although Java's initSDK is
  // not called.
  const Case cases[] = {
      {true, "xxx", false}, {true, "", false}, {true, "splash-1", true}, {true, "XXX", true},
      {false, "xxx", false}, {false, "splash-1", true},  // the splash step has no platform test
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.splashId) + (c.sdkPresent ? " with SDK" : " without SDK"));
    // Each case needs its own backend, because a second initSDK on the same one would only warn.
    auto backend = std::make_unique<sdk_test::RecordingJavaBackend>();
    java = backend.get();
    PelagorSDK::SetJavaBackend(std::move(backend));
    java->sdkPresent = c.sdkPresent;
    java->config["mPlacementId_splash_all"] = c.splashId;
    PelagorSDK::initSDK();
    auto methods = java->Methods();
    // Requires exactly one call, so setting the placement twice fails too.
    bool splash = std::count(methods.begin(), methods.end(), "setSplashPlacementId") == 1;
    EXPECT_EQ(splash, c.expectSplash);
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "initSDK"), c.sdkPresent ? 1 : 0);
  }
  // The log is kept across the cases, and two of them run without an SDK.
  EXPECT_GE(CountLogged(engine::LogLevel::Info, "vantusdk: is not android platform"), 2);
}

TEST_F(PelagorSDKTest, AnSDKErrorReachesTheCallerAfterTheActivityIsReleased) {
  // The recorder notes the call first and then throws from it.
  java->throwOn = "initSDK";
  EXPECT_THROW(PelagorSDK::initSDK(), chatgame::PelagorJavaError);
  EXPECT_TRUE(java->lastActivity.expired());
  // The listener was registered before the failure, but the routing is installed only after Java's
  // initSDK has returned.
  EXPECT_FALSE(java->listener->HasReceiveAdAction()) << "no routing after a failed set-up";
  // The failed attempt still counts as initialised.
  EXPECT_TRUE(PelagorSDK::initialized());
}

TEST_F(PelagorSDKTest, ANewBackendIsANewSDK) {
  PelagorSDK::initSDK();
  auto backend = std::make_unique<sdk_test::RecordingJavaBackend>();
  java = backend.get();
  PelagorSDK::SetJavaBackend(std::move(backend));
  EXPECT_FALSE(PelagorSDK::initialized());
  PelagorSDK::initSDK();
  // The new backend is asked for its own instance, so handles of the old one are not carried over.
  EXPECT_EQ(java->calls.front(), (JavaCall{"getInstance", "", {}}));
  EXPECT_TRUE(java->listener && java->listener->HasReceiveAdAction());
  EXPECT_EQ(CountLogged(engine::LogLevel::Warning,
                        "[Pelagor Ads] The SDK has been initialized, please do not initialize the SDK repeatedly."),
            0);
}

}  // namespace
