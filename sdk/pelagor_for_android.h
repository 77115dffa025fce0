// Ad calls into the publisher SDK. Holds the handle on the SDK's bridge object and the
// listener proxy it registered there. Made on first use; lives until the backend changes.
#pragma once

#include "sdk/listener_adapter.h"
#include "sdk/pelagor_java_backend.h"

#include <memory>
#include <optional>
#include <string>

namespace chatgame {

class PelagorForAndroid {
 public:
  // First use: takes the bridge object ("getInstance"), makes the listener proxy and
  // registers it ("setAndroidListener"). Main thread.
  static PelagorForAndroid& Instance();

  // The platform test of every ad call: a real SDK answers behind the installed backend
  // (Android's JNI backend, or an ad simulator). Off it ad calls do nothing and the
  // readiness questions answer false.
  static bool IsSDKPlatform();

  // Reads the activity, initialises the SDK with the app id and key (SDK platform only) and
  // sets the splash placement unless it is empty or "xxx". SDK errors reach the caller.
  void initAdVert();

  void LoadVideoAd();
  void showVideoAd(const std::string& placementKey);
  bool videoAdIsLoaded();
  void loadInterstitialAd();
  void showInterstitialAd(const std::string& placementKey);
  bool interstitialIsReady();
  // An empty optional reaches the SDK as a null string.
  bool canShowInterstitial(const std::optional<std::string>& key);
  void showPolicyPage();
  // No platform test: always reaches the backend.
  static void closeSplashAd(bool close);

  // Replaces the listener proxy's receiveAdAction.
  void setAdListener(ListenerAdapter::ReceiveAdAction action);

  std::shared_ptr<ListenerAdapter> listenerAdapter;
  JavaObjectRef javaObject;

 private:
  friend class PelagorSDK;
  PelagorForAndroid();
  // Drops the singleton so the next use binds to a newly installed backend.
  static void Release();
};

}  // namespace chatgame
