// The ad manager over a recording SDK: start-up, the stored reward callback, which events
// grant a reward, and callbacks whose screen is gone.
#include "tests/sdk/ads_test_fixture.h"
#include "tests/sdk/sdk_test_support.h"

#include "engine/core/game_object.h"
#include "tests/support/ui_driver.h"

namespace {

using sdk_test::RecordingJavaBackend;

class AdsManagerTest : public ads_test::AdsTest {
 protected:
  void SetUp() override { java = BootAds<RecordingJavaBackend>(); }
  // An SDK result as the SDK reports it: through the listener, then one frame for the
  // hand-over to the main thread.
  void Fire(int flag, int code) {
    java->listener->onCallbackAdToMoxel(flag, code, "");
    game->Step();
  }
  RecordingJavaBackend* java = nullptr;
};

TEST_F(AdsManagerTest, StartUpLoadsEachAdOnceAndInstallsBothHandlers) {
  auto methods = java->Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "loadVideoAd"), 1);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "loadInterstitialAd"), 1);
  EXPECT_TRUE(game->Logged("Init AdsManager: AdsManager"));
  Fire(1002, 4);
  EXPECT_TRUE(game->Logged("Pelagor------InterstitialAdDelegate--adEvent:-----AdEventShowSuccess"));
  Fire(1003, 2);
  EXPECT_TRUE(game->Logged("pelagorsdk------RewardVideoDelegate--adEvent:-----AdEventClick"));
  EXPECT_TRUE(game->Logged("点击视频广告"));
  game->StepSeconds(3);  // no reload of its own after results
  methods = java->Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "loadVideoAd"), 1);
}

TEST_F(AdsManagerTest, ReadyVideoIsShownForItsPlacement) {
  java->calls.clear();
  EXPECT_TRUE(ads().TryShowRewardAd("bonus_friendcoin", [] {}));
  EXPECT_EQ(java->Methods(), (std::vector<std::string>{"videoIsReady", "showVideo"}));
  EXPECT_EQ(java->calls.back().args, std::vector<std::string>{"bonus_friendcoin"});
  EXPECT_TRUE(game->Logged("Show reward video: bonus_friendcoin"));
}

TEST_F(AdsManagerTest, NotReadyRequestShowsTheToastAndStillReplacesTheCallback) {
  int first = 0, second = 0;
  ASSERT_TRUE(ads().TryShowRewardAd("fail_letoff", [&] { ++first; }));
  java->videoReady = false;
  java->calls.clear();
  EXPECT_FALSE(ads().TryShowRewardAd("rv_chat", [&] { ++second; }));
  EXPECT_EQ(java->Methods(), std::vector<std::string>{"videoIsReady"});  // nothing shown
  EXPECT_EQ(ui->TextOf("ToastView"), "广告还没有准备好，请稍后再试");
  game->StepSeconds(1.4);
  EXPECT_TRUE(game->IsActive("ToastView"));
  game->StepSeconds(0.4);  // 1.5 s shown, then a 0.1 s fade
  EXPECT_FALSE(game->IsActive("ToastView"));
  // The first video closes with its reward after the second request: the newest callback runs.
  Fire(1003, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, OnlyACloseWithTheRewardGrants) {
  int rewards = 0;
  ads().TryShowRewardAd("bonus_friendcoin", [&] { ++rewards; });
  for (int code : {0, 2, 3, 4, 5, -1, 6}) Fire(1003, code);
  Fire(1002, 1);  // an interstitial's close is not a video reward
  EXPECT_EQ(rewards, 0);
  Fire(1003, 1);
  EXPECT_EQ(rewards, 1);
  Fire(1003, 1);  // once per event: the callback stays stored
  EXPECT_EQ(rewards, 2);
}

TEST_F(AdsManagerTest, CloseWithNoRequestEverMadeDoesNothing) {
  Fire(1003, 1);
  Fire(1003, 0);
  EXPECT_TRUE(game->Logged("pelagorsdk------RewardVideoDelegate--adEvent:-----AdEventClose"));
}

TEST_F(AdsManagerTest, CallbackOfAScreenThatIsGoneIsDropped) {
  auto* screen = engine::GameObject::Create("SomeScreen");
  int rewards = 0;
  ads().TryShowRewardAd("newskin_unlock", screen, [&] { ++rewards; });
  engine::Destroy(screen);
  game->Step();
  Fire(1003, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(game->Logged("Reward of \"newskin_unlock\" dropped"));
}

TEST_F(AdsManagerTest, InterstitialIsAskedForWhetherOrNotOneIsLoaded) {
  java->interstitialReady = false;
  java->calls.clear();
  ads().ShowInterstitalAd();
  ASSERT_EQ(java->Methods(), std::vector<std::string>{"showInterstitialAd"});
  EXPECT_EQ(java->calls[0].args, std::vector<std::string>{""});
}

}  // namespace
