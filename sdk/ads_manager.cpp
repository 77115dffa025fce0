// Reward videos and interstitials for the whole game, over the publisher SDK bridge.
#include "sdk/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "sdk/ads_manager_links.h"
#include "sdk/pelagor_advert.h"

namespace chatgame {

namespace {

constexpr const char* kNotReadyToast = "广告还没有准备好，请稍后再试";

// The toast link is an empty std::function until boot sets it, and calling an empty one throws
// std::bad_function_call, so it is tested here and the refusal goes to the log instead.
void showNotReadyToast() {
  if (auto& show = AdsManagerLinks::Get().showToast) show(kNotReadyToast, 1.5f);
  else engine::log::Warning("No toast to show: {}", kNotReadyToast);
}

}  // namespace

void AdsManager::Init() {
  AdsManager* instance = Instance();
  engine::log::Info("Init AdsManager: {}", instance->gameObject()->name());
}

void AdsManager::Awake() {
  Singleton::Awake();
  engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  // The handlers look the manager up on each event, so a bridge event that outlives this
  // run of the game (tests boot it many times) finds no manager instead of a dead one.
  PelagorAdvert::LoadRewardVideo();
  PelagorAdvert::SetRewardVideoDelegate([](AdEvent adEvent, bool rewarded) {
    if (AdsManager* self = RegisteredInstance()) self->RewardVideoDelegate(adEvent, rewarded);
  });
  PelagorAdvert::LoadInterstitialAd();
  PelagorAdvert::SetInterstitialDelegate([](AdEvent adEvent) {
    if (AdsManager* self = RegisteredInstance()) self->InterstitialAdDelegate(adEvent);
  });
}

bool AdsManager::TryShowRewardAd(const std::string& placementKey, std::function<void()> callback) {
  // Moved in before the readiness test, so a refused request also replaces the callback of the one
  // before it. An empty callback clears it, which the close handler tolerates.
  m_OnRewardAdRewarded = std::move(callback);
  if (!PelagorAdvert::VideoIsReady()) {
    showNotReadyToast();
    return false;
  }
  engine::log::Info("Show reward video: {}", placementKey);
  PelagorAdvert::ShowRewardVideo(placementKey);
  // True means a video was asked for, not that a reward was earned; that is known when the close
  // event arrives.
  return true;
}

bool AdsManager::TryShowRewardAd(const std::string& placementKey, const engine::Object* owner,
                                 std::function<void()> callback) {
  // A weak pointer, so a waiting reward does not prolong the token's life. A null owner leaves it
  // empty, lock() then gives null, and the reward is dropped as if the screen had gone.
  std::weak_ptr<engine::LifeToken> life = owner ? owner->lifeToken() : nullptr;
  return TryShowRewardAd(placementKey, [life, placementKey, callback = std::move(callback)] {
    auto token = life.lock();
    // Two tests: the token may have been freed, or something may still hold it after its alive
    // flag was cleared.
    if (!token || !token->alive) {
      engine::log::Warning("Reward of \"{}\" dropped: the screen that asked for it is gone", placementKey);
      return;
    }
    if (callback) callback();
  });
}

void AdsManager::ShowInterstitalAd() { PelagorAdvert::ShowInterstitialAd(false); }

void AdsManager::RewardVideoDelegate(AdEvent adEvent, bool rewarded) {
  engine::log::Info("pelagorsdk------RewardVideoDelegate--adEvent:-----{}", PelagorConstants::AdEventName(adEvent));
  switch (adEvent) {
    case AdEvent::AdEventClose:
      // A close without the flag, such as a video left early, grants nothing. The stored callback
      // is not cleared after it runs, so two rewarded closes in a row run it twice.
      if (rewarded && m_OnRewardAdRewarded) {
        // A copy: the callback may start a new request, which replaces the stored one.
        auto callback = m_OnRewardAdRewarded;
        callback();
      }
      break;
    case AdEvent::AdEventClick: engine::log::Info("点击视频广告"); break;
    case AdEvent::AdEventShowSuccess: engine::log::Info("展示视频广告!"); break;
    default: break;
  }
}

// Interstitials carry no reward: each branch writes a log line and the stored reward callback is
// left alone.
void AdsManager::InterstitialAdDelegate(AdEvent adEvent) {
  engine::log::Info("Pelagor------InterstitialAdDelegate--adEvent:-----{}", PelagorConstants::AdEventName(adEvent));
  switch (adEvent) {
    case AdEvent::AdEventClose: engine::log::Info("Close Interstital Ads."); break;
    case AdEvent::AdEventClick: engine::log::Info("Click Interstital Ads."); break;
    case AdEvent::AdEventShowSuccess: engine::log::Info("展示视频广告!"); break;
    case AdEvent::AdEventShowFail: engine::log::Info("Interstitial ad show failed"); break;
    default: break;
  }
}

}  // namespace chatgame
