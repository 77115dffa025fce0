// The game's static ad API over the publisher SDK. Ad results come back through the
// listener, are handed to the main thread and reach the handlers set here.
#pragma once

#include "sdk/pelagor_advert_delegate.h"

#include <string>

namespace chatgame {

class PelagorAdvert {
 public:
  PelagorAdvert() = delete;

  // Run once by PelagorSDK::initSDK: initialises the ad side and installs the routing of
  // listener calls. SDK errors reach the caller (the routing is then not installed).
  static void initAdvert();

  static void LoadRewardVideo();
  static void ShowRewardVideo(const std::string& placementKey = "");
  static bool VideoIsReady();
  static void LoadInterstitialAd();
  // Always shows with the empty placement key; `mustShow` has no effect.
  static void ShowInterstitialAd(bool mustShow = false);
  static bool InterstitialIsReady();
  // True at once when `mustShow`; otherwise the SDK is asked with a null key.
  static bool CanShowInterstitial(bool mustShow = false);
  static void ShowPolicyPage();
  static void CloseSplashAd(bool close);

  static void SetRewardVideoDelegate(PelagorAdvertDelegate::RewardVideoDelegate handler);
  static void SetInterstitialDelegate(PelagorAdvertDelegate::InterstitialAdDelegate handler);

  // Listener calls with a flag up to this are ad results; higher flags are another channel.
  static constexpr int kAdResultFlagLimit = 2000;

 private:
  // The routing installed in the listener: runs on the SDK's thread, logs, and hands ad
  // results over to the main thread, one hand-over per call, in arrival order.
  static void RouteAdAction(int flag, int code, const std::string& errorMsg);
};

}  // namespace chatgame
