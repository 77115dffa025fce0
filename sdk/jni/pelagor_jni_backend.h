// The publisher SDK behind JNI: each call of the bridge becomes the Java call that
// pelagor_java_names.h fixes, on the classes looked up when the backend was made.
//
// Every Java call runs in its own local frame and is followed by an exception check. A
// Java exception is cleared and raised as PelagorJavaError; during the SDK's set-up
// ("initSDK", "setSplashPlacementId") it reaches the bridge's caller, which logs it and
// starts the game without ads; everywhere else it is logged here and the call gives its
// neutral answer (nothing, false, the default), so a faulty SDK never stops the game. A
// method the SDK lacks was logged at load; calling it does nothing.
//
// The listener is the game's own Java class (PelagorListenerProxy): the SDK may call it on
// any thread, the bridge's routing hands ad results to the main thread. Destroying the
// backend clears every proxy's native handle first.
#pragma once

#include "sdk/pelagor_java_backend.h"

#include <jni.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace chatgame {

class PelagorJniClasses;

class PelagorJniBackend : public PelagorJavaBackend {
 public:
  // Keeps the VM and looks the classes up on the loading thread (JNI_OnLoad calls it).
  static void OnLoad(JavaVM* vm);
  // A backend on the VM and classes of OnLoad; null when no VM loaded this library.
  static std::unique_ptr<PelagorJniBackend> CreateFromOnLoad();
  // A backend on a VM given at start, its classes looked up now on this thread: through
  // `classLoader` when given (needed on a thread the VM attached, whose FindClass sees only
  // the system classes), else through FindClass. Null (logged) without a usable VM.
  static std::unique_ptr<PelagorJniBackend> Create(JavaVM* vm, jobject classLoader = nullptr);

  explicit PelagorJniBackend(std::shared_ptr<const PelagorJniClasses> classes);
  ~PelagorJniBackend() override;

  // The SDK's bridge class and its getInstance were found.
  bool IsSDKPresent() const override;

  JavaObjectRef getInstance() override;
  void setLogEnabled(bool enabled) override;
  std::string getBasicConfigValueFromAssets(const std::string& key) override;
  JavaObjectRef currentActivity() override;

  void setAndroidListener(const JavaObjectRef& bridge, std::shared_ptr<ListenerAdapter> listener) override;
  void initSDK(const JavaObjectRef& bridge, const JavaObjectRef& activity, const std::string& appId,
               const std::string& appKey) override;
  void setSplashPlacementId(const JavaObjectRef& bridge, const std::string& placementId) override;
  void loadVideoAd(const JavaObjectRef& bridge, const std::string& placementId) override;
  void showVideo(const JavaObjectRef& bridge, const std::string& placementKey) override;
  bool videoIsReady(const JavaObjectRef& bridge) override;
  void loadInterstitialAd(const JavaObjectRef& bridge, const std::string& placementId) override;
  void showInterstitialAd(const JavaObjectRef& bridge, const std::string& placementKey) override;
  bool interstitialIsReady(const JavaObjectRef& bridge) override;
  bool canShowInterstitial(const JavaObjectRef& bridge, const std::optional<std::string>& key) override;
  void showPolicyPage(const JavaObjectRef& bridge) override;
  void closeSplashAd(const JavaObjectRef& bridge, bool close) override;

  void onEnterGame(const JavaObjectRef& bridge) override;
  void onEnterLaunchLoading(const JavaObjectRef& bridge) override;
  void onUserGuideStep(const JavaObjectRef& bridge, const std::string& step) override;
  void setUserLevel(const JavaObjectRef& bridge, int level) override;
  void startLevel(const JavaObjectRef& bridge, const std::string& level) override;
  void finishLevel(const JavaObjectRef& bridge, const std::string& level) override;
  void failLevel(const JavaObjectRef& bridge, const std::string& level) override;
  void event(const JavaObjectRef& bridge, const std::string& eventId) override;
  void eventMap(const JavaObjectRef& bridge, const std::string& eventId, const std::string& attributesJson) override;
  std::string getCloudConfig(const JavaObjectRef& bridge, const std::string& key,
                             const std::string& defaultValue) override;

 private:
  enum class OnJavaError { LogAndGoOn, PassOn };
  struct Proxy {
    jobject object;  // global reference
    jlong handle;
  };

  // Runs `body(env)` in a local frame; see the top of this file for what a Java exception
  // does. Without the member (`found` false) or the object of an instance call, the call
  // is skipped and `fallback` returned.
  template <class R, class Body>
  R Run(const char* method, bool found, const JavaObjectRef* object, R fallback, OnJavaError onError, Body&& body);
  // A void instance method of the bridge object with the given arguments.
  template <class... Args>
  void CallVoid(const char* method, jmethodID id, const JavaObjectRef& bridge, OnJavaError onError, Args&&... args);
  template <class... Args>
  bool CallBool(const char* method, jmethodID id, const JavaObjectRef& bridge, Args&&... args);
  // A global reference to `local` in a handle whose deleter releases it (on any thread).
  JavaObjectRef MakeRef(JNIEnv* env, jobject local, const char* fallbackName);
  // Logs the first skipped call of each method.
  void LogSkipped(const char* method, const char* why);

  std::shared_ptr<const PelagorJniClasses> m_Classes;
  std::mutex m_Mutex;
  std::vector<Proxy> m_Proxies;
  std::set<std::string> m_LoggedSkips;
};

}  // namespace chatgame
