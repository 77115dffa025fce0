// The static ad API's Java calls, and the road of a listener call to the ad handlers:
// logged on the SDK's thread, handed to the main thread, delivered once each, in order.
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_config.h"
#include "sdk/pelagor_for_android.h"
#include "tests/sdk/sdk_test_support.h"

#include <atomic>
#include <functional>
#include <thread>

namespace {

using chatgame::PelagorAdvert;
using chatgame::PelagorSDK;
using sdk_test::JavaCall;
using AdEvent = chatgame::PelagorConstants::AdEvent;

// Exercises ad traffic in both directions. Outgoing calls go through the static ad API and are
// compared with what the recording backend noted in java->calls. Incoming results start at Fire,
// which plays the SDK's part by calling the registered listener; they reach the video and
// interstitial vectors only when the main-thread queue is drained. Firing needs a registered
// listener, and delivery also needs the routing that initSDK installs, so most callback tests
// begin with InitWithHandlers.
class PelagorAdvertTest : public sdk_test::SdkTest {
 protected:
  // Initialises the SDK and starts recording the two handlers.
  void InitWithHandlers() {
    PelagorSDK::initSDK();
    ASSERT_TRUE(java->listener);
    PelagorAdvert::SetRewardVideoDelegate([this](AdEvent e, bool rewarded) {
      video.emplace_back(e, rewarded);
      // Accumulates with &&, so a single call off the main thread leaves the flag false for the
      // rest of the test. It starts true, so it says something only next to a check that calls did
      // arrive.
      onMainThread = onMainThread && engine::main_thread::IsMainThread();
    });
    PelagorAdvert::SetInterstitialDelegate([this](AdEvent e) { interstitial.push_back(e); });
  }
  void Fire(int flag, int code, const std::string& errorMsg = "") {
    java->listener->onCallbackAdToMoxel(flag, code, errorMsg);
  }

  std::vector<std::pair<AdEvent, bool>> video;
  std::vector<AdEvent> interstitial;
  bool onMainThread = true;
};

TEST_F(PelagorAdvertTest, ListenerCallsReachTheHandlersAtTheNextDrain) {
  InitWithHandlers();
  // Flag 1003 ends up at the video handler and 1002 at the interstitial one. Code 1 means close on
  // both, and for the video it also sets rewarded to true.
  Fire(1003, 1);
  Fire(1002, 1);
  EXPECT_TRUE(video.empty());
  EXPECT_TRUE(interstitial.empty());
  engine::main_thread::Drain();
  EXPECT_EQ(video, (std::vector<std::pair<AdEvent, bool>>{{AdEvent::AdEventClose, true}}));
  EXPECT_EQ(interstitial, std::vector<AdEvent>{AdEvent::AdEventClose});
  engine::main_thread::Drain();  // delivered once, not again
  EXPECT_EQ(video.size(), 1u);
}

TEST_F(PelagorAdvertTest, OtherChannelsNeverReachTheHandlers) {
  InitWithHandlers();
  // Sixteen calls, four codes on each of four flags other than 1002 and 1003. They are still
  // logged, as the count for flag 2001 with code 4 shows, but no handler sees them.
  for (int flag : {1001, 2000, 2001, 5000}) {
    for (int code : {-1, 0, 1, 4}) Fire(flag, code);
  }
  engine::main_thread::Drain();
  EXPECT_TRUE(video.empty());
  EXPECT_TRUE(interstitial.empty());
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: onCallbackAdToMoxel flag: 2001 code: 4"), 1);
}

TEST_F(PelagorAdvertTest, ErrorMessageIsLoggedOnlyWhenPresent) {
  InitWithHandlers();
  Fire(1003, -1, "no fill");
  Fire(1003, 3, "");
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: onCallbackAdToMoxel flag: 1003 code: -1"), 1);
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: onCallbackAdToMoxel errorMsg: no fill"), 1);
  EXPECT_FALSE(LoggedContaining("errorMsg: \n"));
  // CountLogged compares whole lines, so the "no fill" line does not count here; only a message
  // line with nothing after the prefix would.
  EXPECT_EQ(CountLogged(engine::LogLevel::Info, "Pelagor: onCallbackAdToMoxel errorMsg: "), 0);
}

TEST_F(PelagorAdvertTest, CallsFromTheSDKThreadArriveOnTheMainThreadInOrder) {
  InitWithHandlers();
  const int codes[] = {3, 4, 2, 1, 0, -1, 5, 6};
  constexpr int kRounds = 25;
  std::thread sdkThread([&] {
    // Rounds 0, 5, 10, 15 and 20 carry an error message, which must not disturb the order or
    // number of the events.
    for (int round = 0; round < kRounds; ++round)
      for (int code : codes) Fire(1003, code, round % 5 == 0 ? "detail" : "");
  });
  // After the join all calls are queued, and the handlers run in Drain on this thread, so video
  // needs no lock.
  sdkThread.join();
  EXPECT_TRUE(video.empty()) << "handlers ran before the main thread drained";
  engine::main_thread::Drain();
  // 8 codes times 25 rounds makes 200 events. The check is fatal because the loop below relies on
  // this length for its meaning.
  ASSERT_EQ(video.size(), std::size(codes) * kRounds);
  for (size_t i = 0; i < video.size(); ++i) {
    // Position gives back the code that was fired: event 11 has 11 % 8 = 3, so codes[3] = 1, the
    // one code that must arrive as rewarded.
    int code = codes[i % std::size(codes)];
    ASSERT_EQ(video[i].first, chatgame::PelagorAdvertDelegate::getAdEvent(code)) << i;
    ASSERT_EQ(video[i].second, code == 1) << i;
  }
  EXPECT_TRUE(onMainThread);
}

TEST_F(PelagorAdvertTest, CallsBeforeTheRoutingIsInstalledAreDropped) {
  PelagorAdvert::SetRewardVideoDelegate([this](AdEvent e, bool r) { video.emplace_back(e, r); });
  PelagorAdvert::LoadRewardVideo();  // the listener is registered, the routing is not yet installed
  ASSERT_TRUE(java->listener);
  Fire(1003, 1);
  engine::main_thread::Drain();
  EXPECT_TRUE(video.empty());
  EXPECT_TRUE(LoggedContaining("arrived before the SDK was initialised; dropped"));

  // The handler set before start-up is still in place afterwards. A size of 1 at the end also
  // shows that the dropped call was not kept and replayed.
  PelagorSDK::initSDK();
  Fire(1003, 1);
  engine::main_thread::Drain();
  EXPECT_EQ(video.size(), 1u);
}

TEST_F(PelagorAdvertTest, ListenerSurvivesConcurrentReplacement) {
  // The later ad simulator calls from a worker while the main thread may re-install the routing.
  chatgame::ListenerAdapter adapter;
  std::atomic<int> delivered{0};
  std::atomic<bool> done{false};
  std::thread sdkThread([&] {
    for (int i = 0; i < 2000; ++i) adapter.onCallbackAdToMoxel(1003, 0, "");
    done = true;
  });
  // Installs and clears the action for as long as the worker is calling, so a call may find either
  // an action or null and must cope with both. How many get through depends on timing, so nothing
  // is counted here.
  while (!done) {
    adapter.SetReceiveAdAction([&](int, int, const std::string&) { ++delivered; });
    adapter.SetReceiveAdAction(nullptr);
  }
  sdkThread.join();
  adapter.SetReceiveAdAction([&](int, int, const std::string&) { ++delivered; });
  // With the worker joined the counter is stable, so exactly one more is expected. No drain is
  // needed: the adapter runs its action directly within the call.
  int before = delivered;
  adapter.onCallbackAdToMoxel(1002, 4, "");
  EXPECT_EQ(delivered, before + 1);
}

TEST_F(PelagorAdvertTest, AdCallsPassTheirArgumentsOnTheSDKPlatform) {
  java->config = {{"mPlacementId_rewardvideo_all", "rv-id"}, {"mPlacementId_interstitial_all", "int-id"}};
  struct Case {
    const char* what;
    std::function<void()> act;
    JavaCall expected;
  };
  // The load cases send the placement ids from the config, the show cases send the caller's key.
  // An expected {""} is one empty argument, {} is no argument and "<null>" is an absent string,
  // and the comparison keeps the three apart.
  const Case cases[] = {
      {"load video", [] { PelagorAdvert::LoadRewardVideo(); }, {"loadVideoAd", "bridge#1", {"rv-id"}}},
      {"show video", [] { PelagorAdvert::ShowRewardVideo("rv_chat"); }, {"showVideo", "bridge#1", {"rv_chat"}}},
      {"show video, default key", [] { PelagorAdvert::ShowRewardVideo(); }, {"showVideo", "bridge#1", {""}}},
      {"load interstitial", [] { PelagorAdvert::LoadInterstitialAd(); }, {"loadInterstitialAd", "bridge#1", {"int-id"}}},
      {"show interstitial", [] { PelagorAdvert::ShowInterstitialAd(); }, {"showInterstitialAd", "bridge#1", {""}}},
      {"show interstitial, must show",
       [] { PelagorAdvert::ShowInterstitialAd(true); },
       {"showInterstitialAd", "bridge#1", {""}}},
      {"can show", [] { EXPECT_TRUE(PelagorAdvert::CanShowInterstitial()); }, {"canShowInterstitial", "bridge#1", {"<null>"}}},
      {"video ready", [] { EXPECT_TRUE(PelagorAdvert::VideoIsReady()); }, {"videoIsReady", "bridge#1", {}}},
      {"interstitial ready",
       [] { EXPECT_TRUE(PelagorAdvert::InterstitialIsReady()); },
       {"interstitialIsReady", "bridge#1", {}}},
      {"policy", [] { PelagorAdvert::ShowPolicyPage(); }, {"showPolicyPage", "bridge#1", {}}},
      {"close splash", [] { PelagorAdvert::CloseSplashAd(true); }, {"closeSplashAd", "bridge#1", {"true"}}},
  };
  // Creates the handle up front, so it is bridge#1 in each case and its set-up calls are cleared
  // with the rest.
  chatgame::PelagorForAndroid::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetCalls();
    c.act();
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(java->calls.empty());
    // Compares the last call only, because a load call reads its placement id from the config
    // first.
    EXPECT_EQ(java->calls.back(), c.expected);
  }
}

TEST_F(PelagorAdvertTest, CanShowInterstitialWithMustShowAnswersWithoutAsking) {
  // The SDK would answer false, so the true below can only have been decided without it.
  java->canShow = false;
  chatgame::PelagorForAndroid::Instance();
  ForgetCalls();
  EXPECT_TRUE(PelagorAdvert::CanShowInterstitial(true));
  EXPECT_TRUE(java->calls.empty());
  EXPECT_FALSE(PelagorAdvert::CanShowInterstitial(false));
}

TEST_F(PelagorAdvertTest, WithoutAnSDKAdsDoNothingAndAreNeverReady) {
  java->sdkPresent = false;
  chatgame::PelagorForAndroid::Instance();
  ForgetCalls();
  PelagorAdvert::LoadRewardVideo();
  PelagorAdvert::ShowRewardVideo("newskin_unlock");
  PelagorAdvert::LoadInterstitialAd();
  PelagorAdvert::ShowInterstitialAd();
  PelagorAdvert::ShowPolicyPage();
  // The recorder's own readiness answers are still true, so false here comes from the platform
  // test and not from the SDK.
  EXPECT_FALSE(PelagorAdvert::VideoIsReady());
  EXPECT_FALSE(PelagorAdvert::InterstitialIsReady());
  EXPECT_FALSE(PelagorAdvert::CanShowInterstitial());
  EXPECT_TRUE(PelagorAdvert::CanShowInterstitial(true));
  EXPECT_TRUE(java->calls.empty());
  PelagorAdvert::CloseSplashAd(false);  // the one call without a platform test
  EXPECT_EQ(java->Methods(), std::vector<std::string>{"closeSplashAd"});
}

}  // namespace
