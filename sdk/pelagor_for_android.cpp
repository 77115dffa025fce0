// The ad half of the bridge to the SDK's Java bridge object.
#include "sdk/pelagor_for_android.h"

#include "engine/core/log.h"
#include "sdk/pelagor_config.h"

namespace chatgame {
namespace {

// Carries ad requests to the current Java backend and gives the SDK a listener for its answers.
// One instance, made on first use, holds the bridge handle and the listener; the constructor
// registers the listener, and setAdListener later decides where its calls go. Load, show and
// readiness calls stop early when the backend reports no real SDK. The slot has no lock, and
// Release must accompany a backend change because the stored handle is used with whichever backend
// is current.
std::unique_ptr<PelagorForAndroid>& slot() {
  static std::unique_ptr<PelagorForAndroid> instance;
  return instance;
}

PelagorJavaBackend& backend() { return PelagorJavaBackend::Current(); }

constexpr const char* kNoSplashPlaceholder = "xxx";

}  // namespace

PelagorForAndroid& PelagorForAndroid::Instance() {
  auto& instance = slot();
  if (!instance) instance.reset(new PelagorForAndroid());
  return *instance;
}

void PelagorForAndroid::Release() { slot().reset(); }

// The listener is registered before it has an action, so its calls are dropped until setAdListener
// runs. Shared ownership lets the backend hold on to it even after Release.
PelagorForAndroid::PelagorForAndroid()
    : listenerAdapter(std::make_shared<ListenerAdapter>()), javaObject(backend().getInstance()) {
  backend().setAndroidListener(javaObject, listenerAdapter);
}

bool PelagorForAndroid::IsSDKPlatform() { return backend().IsSDKPresent(); }

void PelagorForAndroid::initAdVert() {
  // Held by value: the activity handle goes whatever the SDK throws below.
  JavaObjectRef activity = backend().currentActivity();
  if (IsSDKPlatform()) {
    engine::log::Info("vantusdk: currentActivity: {}", activity ? activity.name : std::string("null"));
    std::string appId = PelagorConfig::getAPPID();
    std::string appKey = PelagorConfig::getAPPKEY();
    backend().initSDK(javaObject, activity, appId, appKey);
  } else {
    engine::log::Info("vantusdk: is not android platform");
  }
  // This part lies outside the platform test; the desktop backend answers with empty text, so no
  // placement is set there.
  std::string splashId = PelagorConfig::getIdForSplash();
  if (!splashId.empty() && splashId != kNoSplashPlaceholder) backend().setSplashPlacementId(javaObject, splashId);
}

void PelagorForAndroid::LoadVideoAd() {
  if (!IsSDKPlatform()) return;
  std::string placementId = PelagorConfig::getIdForVideo();
  engine::log::Info("PelagorForAndroid: LoadVideoAd");
  backend().loadVideoAd(javaObject, placementId);
}

void PelagorForAndroid::showVideoAd(const std::string& placementKey) {
  if (!IsSDKPlatform()) return;
  backend().showVideo(javaObject, placementKey);
}

// The && stops at the first false, so without a real SDK the backend is not asked.
bool PelagorForAndroid::videoAdIsLoaded() { return IsSDKPlatform() && backend().videoIsReady(javaObject); }

void PelagorForAndroid::loadInterstitialAd() {
  if (!IsSDKPlatform()) return;
  backend().loadInterstitialAd(javaObject, PelagorConfig::getIdForInterstitial());
}

void PelagorForAndroid::showInterstitialAd(const std::string& placementKey) {
  if (!IsSDKPlatform()) return;
  backend().showInterstitialAd(javaObject, placementKey);
}

bool PelagorForAndroid::interstitialIsReady() { return IsSDKPlatform() && backend().interstitialIsReady(javaObject); }

bool PelagorForAndroid::canShowInterstitial(const std::optional<std::string>& key) {
  return IsSDKPlatform() && backend().canShowInterstitial(javaObject, key);
}

void PelagorForAndroid::showPolicyPage() {
  if (!IsSDKPlatform()) return;
  backend().showPolicyPage(javaObject);
}

// Being static, it gets the handle through Instance(), so a first call here also fetches the
// bridge object and registers the listener.
void PelagorForAndroid::closeSplashAd(bool close) { backend().closeSplashAd(Instance().javaObject, close); }

void PelagorForAndroid::setAdListener(ListenerAdapter::ReceiveAdAction action) {
  // A listener call already running finishes with the old action; later ones take the new one.
  listenerAdapter->SetReceiveAdAction(std::move(action));
}

}  // namespace chatgame
