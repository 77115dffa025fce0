// The seam between the bridge and the publisher's Java SDK: one virtual per Java call the
// bridge makes (names and argument orders as in pelagor_java_names.h). On Android a JNI
// backend fills it in; elsewhere the desktop backend stands in; tests install a fake.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace chatgame {

class ListenerAdapter;

// A handle on a Java object, empty when there is none. What `handle` holds is the backend's
// business (a JNI global reference, released by its deleter, on Android).
struct JavaObjectRef {
  std::shared_ptr<void> handle;
  std::string name;  // for log lines
  explicit operator bool() const { return handle != nullptr; }
};

// An error raised by the SDK inside a Java call. The bridge passes it on to its caller.
class PelagorJavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PelagorJavaBackend {
 public:
  virtual ~PelagorJavaBackend() = default;

  // True when a real ad SDK answers behind this backend (the JNI backend on Android, an ad
  // simulator); false for the desktop stand-in. This is the bridge's platform test.
  virtual bool IsSDKPresent() const = 0;

  // Static calls. A null string argument is an empty optional.
  virtual JavaObjectRef getInstance() = 0;
  virtual void setLogEnabled(bool enabled) = 0;
  virtual std::string getBasicConfigValueFromAssets(const std::string& key) = 0;
  // Reads the engine's player class's static "currentActivity"; the class handle is released
  // before returning, also when the read fails.
  virtual JavaObjectRef currentActivity() = 0;

  // Instance methods of the SDK's bridge object, ads. The backend keeps the listener alive
  // for as long as it may call it (from any thread).
  virtual void setAndroidListener(const JavaObjectRef& bridge, std::shared_ptr<ListenerAdapter> listener) = 0;
  virtual void initSDK(const JavaObjectRef& bridge, const JavaObjectRef& activity, const std::string& appId,
                       const std::string& appKey) = 0;
  virtual void setSplashPlacementId(const JavaObjectRef& bridge, const std::string& placementId) = 0;
  virtual void loadVideoAd(const JavaObjectRef& bridge, const std::string& placementId) = 0;
  virtual void showVideo(const JavaObjectRef& bridge, const std::string& placementKey) = 0;
  virtual bool videoIsReady(const JavaObjectRef& bridge) = 0;
  virtual void loadInterstitialAd(const JavaObjectRef& bridge, const std::string& placementId) = 0;
  virtual void showInterstitialAd(const JavaObjectRef& bridge, const std::string& placementKey) = 0;
  virtual bool interstitialIsReady(const JavaObjectRef& bridge) = 0;
  virtual bool canShowInterstitial(const JavaObjectRef& bridge, const std::optional<std::string>& key) = 0;
  virtual void showPolicyPage(const JavaObjectRef& bridge) = 0;
  virtual void closeSplashAd(const JavaObjectRef& bridge, bool close) = 0;

  // Instance methods of the SDK's bridge object, analytics and cloud configuration.
  virtual void onEnterGame(const JavaObjectRef& bridge) = 0;
  virtual void onEnterLaunchLoading(const JavaObjectRef& bridge) = 0;
  virtual void onUserGuideStep(const JavaObjectRef& bridge, const std::string& step) = 0;
  virtual void setUserLevel(const JavaObjectRef& bridge, int level) = 0;
  virtual void startLevel(const JavaObjectRef& bridge, const std::string& level) = 0;
  virtual void finishLevel(const JavaObjectRef& bridge, const std::string& level) = 0;
  virtual void failLevel(const JavaObjectRef& bridge, const std::string& level) = 0;
  virtual void event(const JavaObjectRef& bridge, const std::string& eventId) = 0;
  virtual void eventMap(const JavaObjectRef& bridge, const std::string& eventId, const std::string& attributesJson) = 0;
  virtual std::string getCloudConfig(const JavaObjectRef& bridge, const std::string& key,
                                     const std::string& defaultValue) = 0;

  // The backend in use; made on first use (JNI on Android, desktop elsewhere). Main thread.
  // To swap it, use PelagorSDK::SetJavaBackend, which also resets what hangs on it.
  static PelagorJavaBackend& Current();

 private:
  friend class PelagorSDK;
  // Puts `backend` in place (null: the platform's default on next use), returns the old one.
  static std::unique_ptr<PelagorJavaBackend> Exchange(std::unique_ptr<PelagorJavaBackend> backend);
};

}  // namespace chatgame
