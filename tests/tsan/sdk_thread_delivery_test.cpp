// Built with ThreadSanitizer in its own tree (scripts/test): the simulated SDK calls its
// listener on its worker thread, as the real SDK does, and the ad manager's handlers and
// reward callbacks must still run on the main thread, once per event.
#include "engine/core/main_thread.h"
#include "sdk/ads_manager.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_sdk.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/engine_fixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using chatgame::AdsManager;
using chatgame::PelagorSimulatedBackend;

class SdkThreadDeliveryTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto backend = std::make_unique<PelagorSimulatedBackend>();
    sim = backend.get();
    chatgame::PelagorSDK::SetJavaBackend(std::move(backend));
    chatgame::PelagorSDK::initSDK();
    AdsManager::Init();
    Step();  // the manager's first frame installs its handlers
    // Stores the callback; no video is ready yet, which does not matter for the events.
    AdsManager::Instance()->TryShowRewardAd("bonus_friendcoin", [this] {
      ++rewards;
      offMainThread += !engine::main_thread::IsMainThread();
    });
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::main_thread::Drain();
    chatgame::PelagorAdvertDelegate::OnDestroy();
    chatgame::PelagorSDK::SetJavaBackend(nullptr);
  }

  PelagorSimulatedBackend* sim = nullptr;
  int rewards = 0;  // main thread only: TSan reports any other writer
  int offMainThread = 0;
};

TEST_F(SdkThreadDeliveryTest, RewardFromTheSdkThreadRunsOnTheMainThreadOnce) {
  sim->DeliverFromSdkThread(1003, 1);
  ASSERT_TRUE(sim->WaitUntilDelivered());
  EXPECT_EQ(rewards, 0);  // handed over, not run on the SDK's thread
  Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(offMainThread, 0);
  Step(3);
  EXPECT_EQ(rewards, 1);
}

TEST_F(SdkThreadDeliveryTest, BurstFromSeveralThreadsIsDeliveredOncePerEvent) {
  // 100 rewarded closes mixed with results that grant nothing, posted from four threads.
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t) {
    producers.emplace_back([this] {
      for (int i = 0; i < 25; ++i) {
        sim->DeliverFromSdkThread(1003, 1);
        sim->DeliverFromSdkThread(1003, 4);
        sim->DeliverFromSdkThread(1002, 1);
      }
    });
  }
  for (auto& p : producers) p.join();
  ASSERT_TRUE(sim->WaitUntilDelivered());
  Step();
  EXPECT_EQ(rewards, 100);
  EXPECT_EQ(offMainThread, 0);
}

TEST_F(SdkThreadDeliveryTest, CallsStillQueuedWhenTheSdkGoesAreDropped) {
  for (int i = 0; i < 50; ++i) sim->DeliverFromSdkThread(1003, 1);
  chatgame::PelagorSDK::SetJavaBackend(nullptr);  // joins the worker mid-burst
  sim = nullptr;
  Step();
  EXPECT_LE(rewards, 50);
  EXPECT_EQ(offMainThread, 0);
}

}  // namespace
