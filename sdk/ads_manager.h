// The one place game code asks for ads: reward videos by placement key, whose reward comes
// back as a callback, and the interstitial shown when the player leaves a result screen.
// Kept for the whole run; sits on the bridge (PelagorAdvert) and never calls the SDK itself.
//
// The reward callback runs later, when the video closes with its reward, on the main
// thread. By then the screen that asked may be gone (the player left the scene, the scene
// was reloaded): never capture a raw pointer to a screen or object in the callback.
// Capture engine::Ref<T> and check it, or pass the owner to the overload that does it:
//
//   engine::Ref<WinViewController> self(this);
//   AdsManager::Instance()->TryShowRewardAd("bonus_friendcoin", [self] {
//     if (self) self->OnRewarded();
//   });
//   // the same, checked for you:
//   AdsManager::Instance()->TryShowRewardAd("bonus_friendcoin", this, [this] { OnRewarded(); });
#pragma once

#include "base/singleton.h"
#include "sdk/pelagor_constants.h"

#include <functional>
#include <string>

namespace chatgame {

class AdsManager : public Singleton<AdsManager> {
 public:
  using AdEvent = PelagorConstants::AdEvent;

  // Once, from the game's start-up: makes the manager (the first frame then loads the ads).
  static void Init();

  // Stores `callback` as the reward of the newest request (also when no video is ready),
  // then shows a video for `placementKey` if one is ready and returns true. Not ready: the
  // toast "广告还没有准备好，请稍后再试" for 1.5 s and false.
  bool TryShowRewardAd(const std::string& placementKey, std::function<void()> callback);
  // The same, with a callback that runs only while `owner` still exists.
  bool TryShowRewardAd(const std::string& placementKey, const engine::Object* owner, std::function<void()> callback);

  // Asks the bridge for an interstitial; no readiness test, no result.
  void ShowInterstitalAd();

  // The bridge's handlers (main thread). A close with the reward flag runs the stored
  // callback, once per such event; nothing else grants anything.
  void RewardVideoDelegate(AdEvent adEvent, bool rewarded);
  void InterstitialAdDelegate(AdEvent adEvent);

  void Awake() override;
  void Start() override;

 private:
  std::function<void()> m_OnRewardAdRewarded;
};

}  // namespace chatgame
