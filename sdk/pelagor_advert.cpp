// Static ad API and the routing of the SDK's listener calls.
#include "sdk/pelagor_advert.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "sdk/pelagor_for_android.h"

namespace chatgame {

// Forwards the static ad calls to the PelagorForAndroid singleton and routes the SDK's answers
// back. Requests go straight through on the calling thread; a result comes in at RouteAdAction, is
// logged and filtered by flag, then is posted to the main thread, where
// PelagorAdvertDelegate::Callback picks the handler. The routing is installed after the SDK is
// initialised, so until then the listener has no action and drops what arrives.
void PelagorAdvert::initAdvert() {
  engine::log::Info("VantuSDK version: 1.1.33");
  PelagorForAndroid& android = PelagorForAndroid::Instance();
  android.initAdVert();
  android.setAdListener(&PelagorAdvert::RouteAdAction);
}

void PelagorAdvert::RouteAdAction(int flag, int code, const std::string& errorMsg) {
  engine::log::Info("Pelagor: onCallbackAdToMoxel flag: {} code: {}", flag, code);
  if (!errorMsg.empty()) engine::log::Info("Pelagor: onCallbackAdToMoxel errorMsg: {}", errorMsg);
  // The limit itself passes: 1002, 1003 and 2000 are posted, while 2001 stops here, already logged
  // above.
  if (flag > kAdResultFlagLimit) return;
  // The handlers change screens and stored state: they run on the main thread only.
  engine::main_thread::Post([flag, code] { PelagorAdvertDelegate::Callback(flag, code); });
}

void PelagorAdvert::LoadRewardVideo() { PelagorForAndroid::Instance().LoadVideoAd(); }

void PelagorAdvert::ShowRewardVideo(const std::string& placementKey) {
  PelagorForAndroid::Instance().showVideoAd(placementKey);
}

bool PelagorAdvert::VideoIsReady() { return PelagorForAndroid::Instance().videoAdIsLoaded(); }

void PelagorAdvert::LoadInterstitialAd() { PelagorForAndroid::Instance().loadInterstitialAd(); }

void PelagorAdvert::ShowInterstitialAd(bool mustShow) { PelagorForAndroid::Instance().showInterstitialAd(""); }

bool PelagorAdvert::InterstitialIsReady() { return PelagorForAndroid::Instance().interstitialIsReady(); }

bool PelagorAdvert::CanShowInterstitial(bool mustShow) {
  // A forced show skips the question to the SDK, so true here does not mean that an ad is loaded.
  if (mustShow) return true;
  return PelagorForAndroid::Instance().canShowInterstitial(std::nullopt);
}

void PelagorAdvert::ShowPolicyPage() { PelagorForAndroid::Instance().showPolicyPage(); }

void PelagorAdvert::CloseSplashAd(bool close) { PelagorForAndroid::closeSplashAd(close); }

void PelagorAdvert::SetRewardVideoDelegate(PelagorAdvertDelegate::RewardVideoDelegate handler) {
  PelagorAdvertDelegate::setRewardVideoDelegate(std::move(handler));
}

void PelagorAdvert::SetInterstitialDelegate(PelagorAdvertDelegate::InterstitialAdDelegate handler) {
  PelagorAdvertDelegate::setInterstitialAdDelegate(std::move(handler));
}

}  // namespace chatgame
