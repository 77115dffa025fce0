// Ad results the SDK reports on its own Java threads reach the game's handlers on the main
// thread only, once each; odd calls are logged and dropped or mapped, never a crash; and
// after the bridge shuts down a late call goes nowhere. Also built with ThreadSanitizer.
#include "sdk/pelagor_advert.h"
#include "tests/sdk_jni/jni_bridge_fixture.h"

namespace {

using chatgame::PelagorAdvert;
using chatgame::PelagorSDK;
using engine::LogLevel;
using AdEvent = chatgame::PelagorConstants::AdEvent;
using Events = std::vector<std::pair<AdEvent, bool>>;

class PelagorListenerThreadTest : public sdk_jni_test::JniBridgeTest {
 protected:
  void SetUp() override {
    JniBridgeTest::SetUp();
    UseJniBackend();
    PelagorSDK::initSDK();
    ASSERT_TRUE(standIn->HasListener());
    // The handlers touch plain fields: ThreadSanitizer reports any write off the main thread.
    PelagorAdvert::SetRewardVideoDelegate([this](AdEvent e, bool rewarded) {
      video.emplace_back(e, rewarded);
      offMainThread += !engine::main_thread::IsMainThread();
    });
    PelagorAdvert::SetInterstitialDelegate([this](AdEvent e) {
      interstitial.push_back(e);
      offMainThread += !engine::main_thread::IsMainThread();
    });
  }

  Events video;
  std::vector<AdEvent> interstitial;
  int offMainThread = 0;
};

TEST_F(PelagorListenerThreadTest, ACallFromAJavaThreadReachesTheHandlerOnTheMainThread) {
  standIn->CallListenerFromThreads(1, 1, 1003, 1, std::nullopt);
  EXPECT_TRUE(video.empty()) << "handed over, not run on the SDK's thread";
  engine::main_thread::Drain();
  EXPECT_EQ(video, (Events{{AdEvent::AdEventClose, true}}));
  EXPECT_EQ(offMainThread, 0);
  engine::main_thread::Drain();
  EXPECT_EQ(video.size(), 1u) << "once";
}

TEST_F(PelagorListenerThreadTest, ABurstFromSeveralJavaThreadsArrivesOncePerCall) {
  standIn->CallListenerFromThreads(4, 25, 1003, 1, u"");
  standIn->CallListenerFromThreads(3, 10, 1002, 4, std::nullopt);
  engine::main_thread::Drain();
  EXPECT_EQ(video, Events(100, {AdEvent::AdEventClose, true}));
  EXPECT_EQ(interstitial, std::vector<AdEvent>(30, AdEvent::AdEventShowSuccess));
  EXPECT_EQ(offMainThread, 0);
}

TEST_F(PelagorListenerThreadTest, UnknownCodesAndOddStringsAreLoggedNotFatal) {
  standIn->CallListenerFromThreads(1, 1, 1003, 42, std::nullopt);
  standIn->CallListenerFromThreads(1, 1, 1002, -7, u"");
  standIn->CallListenerFromThreads(1, 1, 1003, 5, u"网络错误😀");
  standIn->CallListenerFromThreads(1, 1, 1003, 5, std::u16string(1, u'\xD83D'));  // a lone surrogate
  standIn->CallListenerFromThreads(1, 1, 2001, 1, std::nullopt);                    // another channel
  engine::main_thread::Drain();
  EXPECT_EQ(video, (Events{{AdEvent::AdEventLoadFail, false},
                           {AdEvent::AdEventShowFail, false},
                           {AdEvent::AdEventShowFail, false}}));
  EXPECT_EQ(interstitial, std::vector<AdEvent>{AdEvent::AdEventLoadFail});
  EXPECT_TRUE(Logged(LogLevel::Info, "Pelagor: onCallbackAdToMoxel flag: 1003 code: 42"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Pelagor: onCallbackAdToMoxel errorMsg: 网络错误😀"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Pelagor: onCallbackAdToMoxel errorMsg: \xEF\xBF\xBD"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Pelagor: onCallbackAdToMoxel flag: 2001 code: 1"));
  EXPECT_EQ(offMainThread, 0);
}

TEST_F(PelagorListenerThreadTest, AfterShutdownALateCallGoesNowhere) {
  PelagorSDK::SetJavaBackend(nullptr);  // the SDK keeps its listener object
  ASSERT_TRUE(standIn->HasListener());
  standIn->CallListenerFromThreads(2, 5, 1003, 1, std::nullopt);
  engine::main_thread::Drain();
  EXPECT_TRUE(video.empty());
}

}  // namespace
