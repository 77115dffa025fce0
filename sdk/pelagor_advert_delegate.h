// Holds the game's two ad handlers and turns the SDK's result codes into ad events.
// Main thread only: the bridge hands SDK callbacks over before they get here.
#pragma once

#include "sdk/pelagor_constants.h"

#include <functional>

namespace chatgame {

class PelagorAdvertDelegate {
 public:
  using AdEvent = PelagorConstants::AdEvent;
  using RewardVideoDelegate = std::function<void(AdEvent adEvent, bool rewarded)>;
  using InterstitialAdDelegate = std::function<void(AdEvent adEvent)>;

  static constexpr int PelagorSDK_ResulType_Interstitial = 1002;
  static constexpr int PelagorSDK_ResulType_Video = 1003;

  PelagorAdvertDelegate() = delete;

  // Each setter replaces the earlier handler; OnDestroy clears both.
  static void setRewardVideoDelegate(RewardVideoDelegate handler);
  static void setInterstitialAdDelegate(InterstitialAdDelegate handler);
  static void OnDestroy();

  // Result code -> event: -1..5 as the SDK defines them (1 is a close after the reward),
  // anything else is a load failure.
  static AdEvent getAdEvent(int code);

  // One ad result: flag 1003 goes to the reward-video handler (rewarded only for code 1),
  // flag 1002 to the interstitial handler; other flags, or no handler, do nothing.
  static void Callback(int flag, int code);

 private:
  static RewardVideoDelegate _rewardVideoDelegate;
  static InterstitialAdDelegate _interstitialAdDelegate;
};

}  // namespace chatgame
