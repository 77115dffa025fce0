// The bridge over a real JVM: each bridge call becomes the Java call, with the arguments
// in the order and of the types the names table fixes; answers and text come back intact;
// and calls made every frame leave no local references behind.
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_config.h"
#include "sdk/pelagor_for_android.h"
#include "tests/sdk_jni/jni_bridge_fixture.h"

#include <functional>

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

using chatgame::PelagorAdvert;
using chatgame::PelagorAnalytics;
using chatgame::PelagorConfig;
using chatgame::PelagorSDK;
using Calls = std::vector<std::string>;

class PelagorJniBackendTest : public sdk_jni_test::JniBridgeTest {
 protected:
  // Has to run before initSDK, which reads the app id, the key and the splash placement straight
  // away. Keys left out here matter too: a later test relies on the analytics id being absent.
  void ConfigureSdk() {
    standIn->SetConfig("mGameId_AppId", "app-1");
    standIn->SetConfig("mGameId_AppKey", "key-1");
    standIn->SetConfig("mPlacementId_splash_all", "splash-1");
    standIn->SetConfig("mPlacementId_rewardvideo_all", "rv-1");
    standIn->SetConfig("mPlacementId_interstitial_all", "int-1");
  }
  // The start-up of the game on Android: the debug log, then the SDK.
  void StartSdk() {
    ConfigureSdk();
    PelagorSDK::setLogDebug(true);
    PelagorSDK::initSDK();
  }
};

// Log switching comes first and already needs the analytics handle, hence a getInstance() before
// the one for ads. The listener is registered before initSDK, so it is in place for anything the
// SDK reports from then on.
const Calls kStartUpCalls = {
    "getInstance()",  // the analytics handle
    "setLogEnabled(true)",
    "getInstance()",  // the ads handle
    "setAndroidListener(PelagorListenerProxy)",
    R"(getBasicConfigValueFromAssets("mGameId_AppId"))",
    R"(getBasicConfigValueFromAssets("mGameId_AppKey"))",
    R"(initSDK(Activity[main], "app-1", "key-1"))",
    R"(getBasicConfigValueFromAssets("mPlacementId_splash_all"))",
    R"(setSplashPlacementId("splash-1"))",
};

TEST_F(PelagorJniBackendTest, StartUpMakesTheSdkCallsInOrder) {
  UseJniBackend();
  StartSdk();
  // Whole lists are compared, so an extra, missing or reordered call fails. The record is not
  // emptied after the backend is created, so a call made by its creation would show up as well.
  EXPECT_EQ(standIn->TakeCalls(), kStartUpCalls);
  EXPECT_TRUE(standIn->HasListener());
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "vantusdk: currentActivity: Activity[main]"));
}

TEST_F(PelagorJniBackendTest, TheVmFromJniOnLoadServesTheBridge) {
  // What Android does when it loads the game's library, on the loading thread.
  ASSERT_EQ(JNI_OnLoad(jvm->vm(), nullptr), JNI_VERSION_1_6);
  // Takes no VM argument, so it depends on JNI_OnLoad having run first.
  UseBackend(chatgame::PelagorJniBackend::CreateFromOnLoad());
  EXPECT_TRUE(chatgame::PelagorForAndroid::IsSDKPlatform());
  StartSdk();
  EXPECT_EQ(standIn->TakeCalls(), kStartUpCalls);
}

TEST_F(PelagorJniBackendTest, EveryBridgeCallBecomesItsJavaCall) {
  UseJniBackend();
  StartSdk();
  // Drops the start-up calls, otherwise the first case would be compared with them too.
  standIn->TakeCalls();
  struct Case {
    const char* name;
    std::function<void()> call;
    Calls java;
  };
  // An empty list means the bridge answers without asking Java, as CanShowInterstitial(true) does.
  // Two event names are turned into their own SDK calls, and the match is case-sensitive:
  // vt_enter_game becomes onEnterGame(), VT_ENTER_GAME stays a plain event. The record escapes
  // quotes, backslashes and non-ASCII characters inside strings, so a single backslash before u is
  // the record's own escape, while a double one is a backslash that Java really received.
  const Case cases[] = {
      {"LoadRewardVideo", [] { PelagorAdvert::LoadRewardVideo(); },
       {R"(getBasicConfigValueFromAssets("mPlacementId_rewardvideo_all"))", R"(loadVideoAd("rv-1"))"}},
      {"ShowRewardVideo", [] { PelagorAdvert::ShowRewardVideo("bonus_friendcoin"); },
       {R"(showVideo("bonus_friendcoin"))"}},
      {"VideoIsReady", [] { PelagorAdvert::VideoIsReady(); }, {"videoIsReady()"}},
      {"LoadInterstitialAd", [] { PelagorAdvert::LoadInterstitialAd(); },
       {R"(getBasicConfigValueFromAssets("mPlacementId_interstitial_all"))", R"(loadInterstitialAd("int-1"))"}},
      {"ShowInterstitialAd", [] { PelagorAdvert::ShowInterstitialAd(true); }, {R"(showInterstitialAd(""))"}},
      {"InterstitialIsReady", [] { PelagorAdvert::InterstitialIsReady(); }, {"interstitialIsReady()"}},
      {"CanShowInterstitial", [] { PelagorAdvert::CanShowInterstitial(); }, {"canShowInterstitial(null)"}},
      {"CanShowInterstitial(mustShow)", [] { PelagorAdvert::CanShowInterstitial(true); }, {}},
      {"ShowPolicyPage", [] { PelagorAdvert::ShowPolicyPage(); }, {"showPolicyPage()"}},
      {"CloseSplashAd", [] { PelagorAdvert::CloseSplashAd(false); }, {"closeSplashAd(false)"}},
      {"SetLogEnabled", [] { PelagorAnalytics::SetLogEnabled(false); }, {"setLogEnabled(false)"}},
      {"OnEnterGame", [] { PelagorAnalytics::OnEnterGame(); }, {"onEnterGame()"}},
      {"OnEnterLaunchLoading", [] { PelagorAnalytics::OnEnterLaunchLoading(); }, {"onEnterLaunchLoading()"}},
      {"SetUserGuideByStep", [] { PelagorAnalytics::SetUserGuideByStep("step-2"); }, {R"(onUserGuideStep("step-2"))"}},
      {"SetUserLevel", [] { PelagorAnalytics::SetUserLevel(-12); }, {"setUserLevel(-12)"}},
      {"StartLevel", [] { PelagorAnalytics::StartLevel("7"); }, {R"(startLevel("7"))"}},
      {"FinishLevel", [] { PelagorAnalytics::FinishLevel("1001002"); }, {R"(finishLevel("1001002"))"}},
      {"FailLevel", [] { PelagorAnalytics::FailLevel("8"); }, {R"(failLevel("8"))"}},
      {"Event vt_enter_game", [] { PelagorAnalytics::Event("vt_enter_game"); }, {"onEnterGame()"}},
      {"Event vt_enter_launch_loading", [] { PelagorAnalytics::Event("vt_enter_launch_loading"); },
       {"onEnterLaunchLoading()"}},
      {"Event other", [] { PelagorAnalytics::Event("VT_ENTER_GAME"); }, {R"(event("VT_ENTER_GAME"))"}},
      {"Event with attributes", [] { PelagorAnalytics::Event("level_data", {{"start", "7"}}); },
       {R"(eventMap("level_data", "{\"start\":\"7\"}"))"}},
      {"ConfigValueForKey", [] { PelagorAnalytics::ConfigValueForKey("ab_test", "off"); },
       {R"(getCloudConfig("ab_test", "off"))"}},
      {"getIdForBanner", [] { PelagorConfig::getIdForBanner(); },
       {R"(getBasicConfigValueFromAssets("mPlacementId_native_all"))"}},
      // Text travels as UTF-16: 第七关 and an emoji outside the BMP (a surrogate pair).
      {"Chinese and emoji", [] { PelagorAnalytics::StartLevel("第七关😀"); },
       {R"(startLevel("\u7b2c\u4e03\u5173\ud83d\ude00"))"}},
      // The attribute writer escapes 中 itself; the SDK receives the escape as ASCII.
      {"Chinese attribute", [] { PelagorAnalytics::Event("wallpaper_usage", {{"save", "中"}}); },
       {R"(eventMap("wallpaper_usage", "{\"save\":\"\\u4e2d\"}"))"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    // Taking the calls also clears them for the next case.
    EXPECT_EQ(standIn->TakeCalls(), c.java);
  }
}

TEST_F(PelagorJniBackendTest, AnswersComeBackFromJava) {
  UseJniBackend();
  StartSdk();
  EXPECT_FALSE(PelagorAdvert::VideoIsReady());
  EXPECT_FALSE(PelagorAdvert::CanShowInterstitial());
  standIn->SetAnswer("videoIsReady", "true");
  standIn->SetAnswer("interstitialIsReady", "true");
  standIn->SetAnswer("canShowInterstitial", "true");
  EXPECT_TRUE(PelagorAdvert::VideoIsReady());
  EXPECT_TRUE(PelagorAdvert::InterstitialIsReady());
  EXPECT_TRUE(PelagorAdvert::CanShowInterstitial());

  // Set after start-up and still seen, so the channel is read when asked for and not fixed by
  // initSDK.
  standIn->SetConfig("mGameId_analytic_channel", "渠道😀");
  EXPECT_EQ(PelagorConfig::getChannel(), "渠道😀");
  EXPECT_EQ(PelagorConfig::getIdForAnalytic(), "") << "a key the configuration lacks answers null";
  // The part after the colon is the configuration key, so each key can have its own answer.
  standIn->SetAnswer("getCloudConfig:halt_text", "暂停😀");
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("halt_text", "x"), "暂停😀");
  standIn->SetAnswer("getCloudConfig:none", std::nullopt);
  EXPECT_EQ(PelagorAnalytics::ConfigValueForKey("none", "默认"), "默认") << "a null answer gives the default";
}

TEST_F(PelagorJniBackendTest, TheHandlesAreReleasedWithTheBackend) {
  UseJniBackend();
  StartSdk();
  // Counted after a full collection, so only objects something still refers to remain. Seeing 2
  // first gives the later 0 its meaning: the count does notice handles that are held.
  EXPECT_EQ(standIn->ReachableHandedOut(), 2) << "the ads and the analytics handle";
  PelagorSDK::SetJavaBackend(nullptr);
  EXPECT_EQ(standIn->ReachableHandedOut(), 0);
}

TEST_F(PelagorJniBackendTest, PerFrameCallsLeaveNoLocalReferences) {
  UseJniBackend();
  StartSdk();
  // The detector: -Xcheck:jni reports a thread holding more local references than planned.
  JNIEnv* env = jvm->env();
  // Proves that the detector works before its silence is relied on: 40 references held at once
  // have to trigger the warning. They are deleted again so that they do not weigh on the loop
  // below.
  std::vector<jstring> leaked;
  for (int i = 0; i < 40; ++i) leaked.push_back(env->NewString(nullptr, 0));
  for (jstring s : leaked) env->DeleteLocalRef(s);
  // Taking the output also removes this deliberate warning, which the search below or the check in
  // TearDown would otherwise find.
  ASSERT_NE(sdk_jni_test::TestJvm::TakeOutput().find("JNI local refs"), std::string::npos);

  standIn->TakeCalls();
  for (int i = 0; i < 10000; ++i) {
    PelagorAdvert::VideoIsReady();
    // This call passes two strings to Java, so it covers string references, which the readiness
    // call does not need for its arguments.
    if (i % 10 == 0) PelagorAnalytics::ConfigValueForKey("key", "默认");
  }
  // 10000 readiness calls plus one configuration call for every tenth i (0, 10, up to 9990) make
  // 11000, so none was skipped or answered without Java.
  EXPECT_EQ(standIn->TakeCalls().size(), 11000u);
  std::string complaints = sdk_jni_test::TestJvm::TakeOutput();
  EXPECT_EQ(complaints.find("JNI local refs"), std::string::npos) << complaints;
}

}  // namespace
