// The desktop ad simulator: readiness on the frame clock, the 3-second video screen, and
// the results it reports through the listener from its worker thread.
#include "sdk/pelagor_sdk.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/sdk/ads_test_fixture.h"

#include "engine/platform/platform.h"
#include "engine/ui/ui.h"
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_desktop_backend.h"
#include "sdk/pelagor_for_android.h"
#include "sdk/pelagor_java_backend.h"

namespace {

using chatgame::PelagorSimulatedBackend;
using AdEvent = chatgame::PelagorConstants::AdEvent;

class SimulatedBackendTest : public ads_test::AdsTest {
 protected:
  void SetUp() override {
    sim = BootAds<PelagorSimulatedBackend>();
    engine::ui::CreateEventSystem();  // the placeholder map scene has none; the ad's close button needs one
    // Record the events as the game's handlers see them, after the manager's own handling.
    chatgame::PelagorAdvert::SetRewardVideoDelegate([this](AdEvent e, bool rewarded) {
      video.emplace_back(e, rewarded);
      ads().RewardVideoDelegate(e, rewarded);
    });
    chatgame::PelagorAdvert::SetInterstitialDelegate([this](AdEvent e) { interstitial.push_back(e); });
  }
  // Lets the worker make its calls, then one frame hands them to the main thread.
  void Deliver() {
    ASSERT_TRUE(sim->WaitUntilDelivered());
    game->Step();
  }
  bool RewardRequest() { return ads().TryShowRewardAd("bonus_friendcoin", [this] { ++rewards; }); }

  PelagorSimulatedBackend* sim = nullptr;
  std::vector<std::pair<AdEvent, bool>> video;
  std::vector<AdEvent> interstitial;
  int rewards = 0;
};

using Events = std::vector<std::pair<AdEvent, bool>>;

TEST_F(SimulatedBackendTest, VideoIsReadyOneSecondAfterLoading) {
  EXPECT_TRUE(chatgame::PelagorForAndroid::IsSDKPlatform());
  EXPECT_FALSE(chatgame::PelagorAdvert::VideoIsReady());
  EXPECT_FALSE(RewardRequest());  // too early: the toast, no screen
  EXPECT_EQ(sim->showingView(), nullptr);
  game->StepSeconds(PelagorSimulatedBackend::kLoadSeconds);
  EXPECT_TRUE(chatgame::PelagorAdvert::VideoIsReady());
  EXPECT_TRUE(chatgame::PelagorAdvert::InterstitialIsReady());
}

TEST_F(SimulatedBackendTest, WatchedVideoReportsShownThenRewardedClose) {
  game->StepSeconds(1);
  ASSERT_TRUE(RewardRequest());
  ASSERT_NE(sim->showingView(), nullptr);
  EXPECT_TRUE(ui->IsVisible("AdStage"));
  EXPECT_FALSE(chatgame::PelagorAdvert::VideoIsReady());  // one at a time
  Deliver();
  EXPECT_EQ(video, (Events{{AdEvent::AdEventShowSuccess, false}}));
  EXPECT_EQ(ui->TextOf("AdCountdown"), "3");
  game->StepSeconds(1.5);
  EXPECT_EQ(ui->TextOf("AdCountdown"), "2");
  ui->Screenshot("simulated_reward_video");
  game->StepSeconds(1.5);
  Deliver();
  EXPECT_EQ(sim->showingView(), nullptr);
  EXPECT_EQ(game->Find("SimulatedAdCanvas"), nullptr);
  EXPECT_EQ(video, (Events{{AdEvent::AdEventShowSuccess, false}, {AdEvent::AdEventClose, true}}));
  EXPECT_EQ(rewards, 1);
  // The SDK loads the next video by itself.
  EXPECT_FALSE(chatgame::PelagorAdvert::VideoIsReady());
  game->StepSeconds(1);
  EXPECT_TRUE(chatgame::PelagorAdvert::VideoIsReady());
}

TEST_F(SimulatedBackendTest, VideoClosedEarlyGrantsNothing) {
  game->StepSeconds(1);
  ASSERT_TRUE(RewardRequest());
  game->StepSeconds(1);
  ASSERT_TRUE(ui->Tap("AdCloseBtn"));
  Deliver();
  EXPECT_EQ(sim->showingView(), nullptr);
  EXPECT_EQ(video, (Events{{AdEvent::AdEventShowSuccess, false}, {AdEvent::AdEventClose, false}}));
  EXPECT_EQ(rewards, 0);
}

TEST_F(SimulatedBackendTest, InterstitialReportsShownThenCloseAndEndsByItself) {
  game->StepSeconds(1);
  ads().ShowInterstitalAd();
  ASSERT_NE(sim->showingView(), nullptr);
  Deliver();
  EXPECT_EQ(interstitial, std::vector<AdEvent>{AdEvent::AdEventShowSuccess});
  ui->Screenshot("simulated_interstitial");
  game->StepSeconds(PelagorSimulatedBackend::kInterstitialSeconds);
  Deliver();
  EXPECT_EQ(interstitial, (std::vector<AdEvent>{AdEvent::AdEventShowSuccess, AdEvent::AdEventClose}));
  EXPECT_TRUE(video.empty());
}

TEST_F(SimulatedBackendTest, ShowWithNothingLoadedReportsShowFailure) {
  ads().ShowInterstitalAd();  // before the first one loaded
  Deliver();
  EXPECT_EQ(interstitial, std::vector<AdEvent>{AdEvent::AdEventShowFail});
  EXPECT_EQ(sim->showingView(), nullptr);
}

TEST_F(SimulatedBackendTest, VideoOutlivesASceneChangeAndStillReports) {
  game->StepSeconds(1);
  ASSERT_TRUE(RewardRequest());
  engine::SceneManager::LoadScene(int(chatgame::SceneType::Game));
  game->StepSeconds(3.1);
  Deliver();
  EXPECT_EQ(game->activeSceneIndex(), int(chatgame::SceneType::Game));
  EXPECT_EQ(rewards, 1);
}

TEST(SimulatedBackendInstall, FollowsTheAdsOptionInPlayersAndDevelopmentBuilds) {
  struct Case {
    std::string option;
    bool development;
    bool installed;
  };
  // The desktop has no publisher SDK: without an option the stand-in plays in both builds.
  for (const Case& c : {Case{"simulated", false, true}, Case{"none", false, false}, Case{"", false, true},
                        Case{"simulated", true, true}, Case{"none", true, false}, Case{"", true, true}}) {
    engine::platform::AppDescription app;
    app.development = c.development;
    engine::platform::SetAppDescription(app);
    chatgame::PelagorSDK::SetJavaBackend(nullptr);
    std::string what = "'" + c.option + (c.development ? "', development build" : "', player's build");
    EXPECT_EQ(PelagorSimulatedBackend::InstallForAdsOption(c.option), c.installed) << what;
    auto& backend = chatgame::PelagorJavaBackend::Current();
    EXPECT_EQ(dynamic_cast<PelagorSimulatedBackend*>(&backend) != nullptr, c.installed) << what;
    EXPECT_EQ(backend.IsSDKPresent(), c.installed) << what;
  }
  engine::platform::SetAppDescription({});
  chatgame::PelagorSDK::SetJavaBackend(nullptr);
}

}  // namespace
