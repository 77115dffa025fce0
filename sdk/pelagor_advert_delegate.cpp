// The ad handlers and the result-code mapping.
#include "sdk/pelagor_advert_delegate.h"

namespace chatgame {

// Keeps one handler for each ad kind in a static slot and delivers a result to the one its flag
// selects, translating the code on the way. The slots have no lock, so setting, clearing and
// delivering must share one thread.
PelagorAdvertDelegate::RewardVideoDelegate PelagorAdvertDelegate::_rewardVideoDelegate;
PelagorAdvertDelegate::InterstitialAdDelegate PelagorAdvertDelegate::_interstitialAdDelegate;

void PelagorAdvertDelegate::setRewardVideoDelegate(RewardVideoDelegate handler) {
  _rewardVideoDelegate = std::move(handler);
}

void PelagorAdvertDelegate::setInterstitialAdDelegate(InterstitialAdDelegate handler) {
  _interstitialAdDelegate = std::move(handler);
}

// Results posted earlier but run after this find empty handlers and do nothing.
void PelagorAdvertDelegate::OnDestroy() {
  _rewardVideoDelegate = nullptr;
  _interstitialAdDelegate = nullptr;
}

// Codes 0 and 1 both become a close, so the event alone cannot tell whether a reward is due:
// Callback(1003, 1) passes (AdEventClose, true), Callback(1003, 0) passes (AdEventClose, false).
PelagorAdvertDelegate::AdEvent PelagorAdvertDelegate::getAdEvent(int code) {
  switch (code) {
    case -1: return AdEvent::AdEventLoadFail;
    case 0:
    case 1: return AdEvent::AdEventClose;
    case 2: return AdEvent::AdEventClick;
    case 3: return AdEvent::AdEventLoaded;
    case 4: return AdEvent::AdEventShowSuccess;
    case 5: return AdEvent::AdEventShowFail;
    default: return AdEvent::AdEventLoadFail;
  }
}

void PelagorAdvertDelegate::Callback(int flag, int code) {
  if (flag == PelagorSDK_ResulType_Video) {
    // Copy first: a handler may replace itself while it runs.
    if (auto handler = _rewardVideoDelegate) handler(getAdEvent(code), code == PelagorConstants::RUSULT_CODE_SUCCESS);
  } else if (flag == PelagorSDK_ResulType_Interstitial) {
    if (auto handler = _interstitialAdDelegate) handler(getAdEvent(code));
  }
}

}  // namespace chatgame
