// The Java classes and members the JNI backend calls, looked up once when the backend is
// made (at library load on Android) and kept: FindClass on another thread may go through
// another class loader and find nothing. Whatever the SDK lacks is logged once, here, and
// left null; the backend turns calls to it into no-ops.
#pragma once

#include <jni.h>

#include <memory>

namespace chatgame {

class PelagorJniClasses {
 public:
  // Looks everything up on this thread, through `classLoader` when one is given (a Java
  // ClassLoader; on Android the activity's, for a thread the VM attached later), else
  // through FindClass. Never fails: what is missing stays null.
  static std::shared_ptr<const PelagorJniClasses> Load(JavaVM* vm, JNIEnv* env, jobject classLoader);
  // Releases the global references to the classes.
  ~PelagorJniClasses();
  PelagorJniClasses(const PelagorJniClasses&) = delete;
  PelagorJniClasses& operator=(const PelagorJniClasses&) = delete;

  JavaVM* vm = nullptr;

  // Global references.
  jclass bridgeClass = nullptr;
  jclass propertiesUtilsClass = nullptr;
  jclass playerClass = nullptr;
  jclass listenerProxyClass = nullptr;

  // Static members.
  jmethodID getInstance = nullptr;
  jmethodID setLogEnabled = nullptr;
  jmethodID getBasicConfigValueFromAssets = nullptr;
  jfieldID currentActivity = nullptr;

  // Methods of the SDK's bridge object: ads.
  jmethodID setAndroidListener = nullptr;
  jmethodID initSDK = nullptr;
  jmethodID setSplashPlacementId = nullptr;
  jmethodID loadVideoAd = nullptr;
  jmethodID showVideo = nullptr;
  jmethodID videoIsReady = nullptr;
  jmethodID loadInterstitialAd = nullptr;
  jmethodID showInterstitialAd = nullptr;
  jmethodID interstitialIsReady = nullptr;
  jmethodID canShowInterstitial = nullptr;
  jmethodID showPolicyPage = nullptr;
  jmethodID closeSplashAd = nullptr;

  // Methods of the SDK's bridge object: analytics and cloud configuration.
  jmethodID onEnterGame = nullptr;
  jmethodID onEnterLaunchLoading = nullptr;
  jmethodID onUserGuideStep = nullptr;
  jmethodID setUserLevel = nullptr;
  jmethodID startLevel = nullptr;
  jmethodID finishLevel = nullptr;
  jmethodID failLevel = nullptr;
  jmethodID event = nullptr;
  jmethodID eventMap = nullptr;
  jmethodID getCloudConfig = nullptr;

  // The game's listener proxy (its native method is registered at load).
  jmethodID proxyConstructor = nullptr;
  jmethodID proxyClearNativeHandle = nullptr;

 private:
  PelagorJniClasses() = default;
};

}  // namespace chatgame
