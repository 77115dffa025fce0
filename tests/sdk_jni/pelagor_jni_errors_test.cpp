// A faulty or different SDK never stops the game: a Java exception is cleared, logged and
// the call gives its neutral answer (or, during the SDK's set-up, reaches the caller); a
// method or class the SDK lacks is logged once and calling it does nothing.
#include "base/scene_type.h"
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_config.h"
#include "sdk/pelagor_for_android.h"
#include "tests/sdk_jni/jni_bridge_fixture.h"
#include "tests/support/game_harness.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using chatgame::PelagorAdvert;
using chatgame::PelagorAnalytics;
using chatgame::PelagorConfig;
using chatgame::PelagorJavaError;
using chatgame::PelagorSDK;
using engine::LogLevel;

class PelagorJniErrorsTest : public sdk_jni_test::JniBridgeTest {
 protected:
  void StartSdk() {
    standIn->SetConfig("mPlacementId_splash_all", "splash-1");
    PelagorSDK::setLogDebug(true);
    PelagorSDK::initSDK();
    standIn->TakeCalls();
  }
};

TEST_F(PelagorJniErrorsTest, AJavaExceptionIsLoggedAndTheCallGivesItsNeutralAnswer) {
  UseJniBackend();
  StartSdk();
  // Both answers differ from the neutral ones, so a call that worked can be told from one that
  // failed: true against false, "cloud" against "default".
  standIn->SetAnswer("videoIsReady", "true");
  standIn->SetAnswer("getCloudConfig:k", "cloud");
  struct Case {
    const char* method;
    std::function<std::string()> call;  // the answer as text ("" for none)
    std::string neutral;
    std::string normal;
  };
  // The comma operator runs a call without a result and then yields an empty string, so such calls
  // fit the same table. For them only the log and the absence of a C++ exception tell the outcome.
  const Case cases[] = {
      {"videoIsReady", [] { return std::string(PelagorAdvert::VideoIsReady() ? "true" : "false"); }, "false", "true"},
      {"showVideo", [] { return PelagorAdvert::ShowRewardVideo("rv_chat"), std::string(); }, "", ""},
      {"getCloudConfig", [] { return PelagorAnalytics::ConfigValueForKey("k", "default"); }, "default", "cloud"},
      {"getBasicConfigValueFromAssets", [] { return PelagorConfig::getIdForSplash(); }, "", "splash-1"},
      {"eventMap", [] { return PelagorAnalytics::Event("level_data", {{"complete", "3"}}), std::string(); }, "", ""},
      {"setLogEnabled", [] { return PelagorSDK::setLogDebug(false), std::string(); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    standIn->ThrowOn(c.method);
    std::string answer;
    EXPECT_NO_THROW(answer = c.call());
    EXPECT_EQ(answer, c.neutral);
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("java.lang.IllegalStateException: stand-in failure in ") + c.method))
        << LogText();
    // Cleared, not left pending: the next call goes through (-Xcheck:jni would complain).
    standIn->ThrowOn("");
    // The same call now gives its normal answer, so one failure does not switch the method off.
    EXPECT_EQ(c.call(), c.normal);
  }
}

TEST_F(PelagorJniErrorsTest, AnExceptionDuringTheSdkSetUpReachesTheCaller) {
  UseJniBackend();
  standIn->ThrowOn("initSDK");
  try {
    PelagorSDK::initSDK();
    // Reached only when initSDK returns normally.
    ADD_FAILURE() << "initSDK did not pass the SDK's error on";
  } catch (const PelagorJavaError& e) {
    EXPECT_STREQ(e.what(), "VantuGamingSDKBridge.initSDK: java.lang.IllegalStateException: stand-in failure in initSDK");
  }
  standIn->ThrowOn("");
  standIn->TakeCalls();
  // A failed set-up does not close the bridge: the call still goes to Java. The placement is empty
  // because this test configures none, not because of the failure.
  PelagorAdvert::LoadRewardVideo();
  EXPECT_EQ(standIn->TakeCalls(), (std::vector<std::string>{
                                      R"(getBasicConfigValueFromAssets("mPlacementId_rewardvideo_all"))",
                                      R"(loadVideoAd(""))",
                                  }));
}

TEST_F(PelagorJniErrorsTest, MethodsAnOlderSdkLacksAreLoggedAndDoNothing) {
  jobject oldSdk = jvm->OldSdkLoader();
  // Class loaders can each hold their own copy of a class with its own static state. The control
  // object therefore uses the same loader as the backend, or it could read a record the bridge
  // never writes to.
  standIn = std::make_unique<sdk_jni_test::StandInSdk>(oldSdk);
  UseJniBackend(oldSdk);
  // The messages are expected before any bridge call, so the methods are looked up while the
  // backend is created. JNI matches name and full signature, so a videoIsReady that returns int
  // does not satisfy ()Z.
  for (const char* missing : {"setSplashPlacementId(Ljava/lang/String;)V", "showPolicyPage()V", "closeSplashAd(Z)V",
                              "onUserGuideStep(Ljava/lang/String;)V", "setUserLevel(I)V",
                              "getCloudConfig(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", "videoIsReady()Z"}) {
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("VantuGamingSDKBridge has no method ") + missing)) << missing;
  }
  EXPECT_TRUE(Logged(LogLevel::Error, "java.lang.NoSuchMethodError"));

  StartSdk();  // its splash placement is skipped
  PelagorAdvert::ShowPolicyPage();
  PelagorAdvert::ShowPolicyPage();
  PelagorAnalytics::SetUserLevel(3);
  EXPECT_FALSE(PelagorAdvert::VideoIsReady()) << "an int answer is not a readiness";
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("k", "default"), "default");
  // Two calls were made above, and only the first may warn.
  EXPECT_EQ(CountLogged(LogLevel::Warning, "Pelagor: showPolicyPage skipped: the SDK lacks it"), 1);
  // What the older SDK has still works.
  PelagorAdvert::ShowRewardVideo("rv_chat");
  PelagorAnalytics::StartLevel("4");
  // The record holds just these two, so none of the calls to missing methods reached Java.
  EXPECT_EQ(standIn->TakeCalls(), (std::vector<std::string>{R"(showVideo("rv_chat"))", R"(startLevel("4"))"}));
}

TEST_F(PelagorJniErrorsTest, WithoutTheSdkClassesTheBridgeActsAsOffAndroid) {
  UseJniBackend(jvm->EmptyLoader());
  EXPECT_TRUE(Logged(LogLevel::Error, "Java class com.pelagor.common.VantuGamingSDKBridge not found"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Java class com.chatgame.sdk.PelagorListenerProxy not found"));
  EXPECT_FALSE(chatgame::PelagorForAndroid::IsSDKPlatform());
  PelagorSDK::setLogDebug(true);
  PelagorSDK::initSDK();
  PelagorAdvert::LoadRewardVideo();
  PelagorAnalytics::Event("click_setting");
  EXPECT_FALSE(PelagorAdvert::VideoIsReady());
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("k", "default"), "default");
  EXPECT_EQ(PelagorConfig::getAPPID(), "");
  EXPECT_TRUE(Logged(LogLevel::Info, "vantusdk: is not android platform"));
  EXPECT_TRUE(standIn->TakeCalls().empty());
}

// The whole game on the JNI backend: an SDK that fails its set-up, or fails every call,
// leaves the game running without ads.
class GameOnFaultySdkTest : public sdk_jni_test::JniBridgeTest {
 protected:
  // The failure is armed before the harness exists, because booting the game already makes the SDK
  // calls. The backend goes in through beforeBoot for the same reason.
  void BootWithSdkFailing(const std::string& method) {
    standIn->ThrowOn(method);
    testing_support::HarnessOptions options;
    options.beforeBoot = [this] { UseJniBackend(); };
    game.emplace(options);
    game->StepSeconds(3);
  }
  void TearDown() override {
    game.reset();
    JniBridgeTest::TearDown();
  }
  // Optional, so that the game is built only once the failure is armed, and can be destroyed
  // before the rest of the fixture.
  std::optional<testing_support::GameHarness> game;
};

TEST_F(GameOnFaultySdkTest, ASetUpFailureIsLoggedAndTheGameStartsWithoutAds) {
  BootWithSdkFailing("initSDK");
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "Publisher SDK failed to start: VantuGamingSDKBridge.initSDK: "
                     "java.lang.IllegalStateException: stand-in failure in initSDK"));
  // The record holds everything from the boot, so the checks look for single calls and leave their
  // order open.
  auto calls = standIn->TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "onEnterGame()"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), R"(loadVideoAd(""))"), calls.end()) << "the ad manager still starts";
  EXPECT_EQ(game->activeSceneIndex(), int(chatgame::SceneType::Game));  // a new player went on into level 1
}

TEST_F(GameOnFaultySdkTest, AnSdkFailingEveryCallLeavesTheGameRunning) {
  // Even getInstance fails here, so the bridge never obtains the SDK's handles.
  BootWithSdkFailing("*");
  EXPECT_TRUE(Logged(LogLevel::Error, "stand-in failure in getInstance"));
  EXPECT_FALSE(chatgame::PelagorAdvert::VideoIsReady());
  EXPECT_EQ(game->activeSceneIndex(), int(chatgame::SceneType::Game));
}

}  // namespace
