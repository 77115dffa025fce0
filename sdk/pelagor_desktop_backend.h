// Stands in for the publisher SDK off Android: ads do nothing and are never ready; every
// analytics call is logged and appended as one JSON line to analytics.jsonl in the data folder.
#pragma once

#include "sdk/pelagor_java_backend.h"

#include <nlohmann/json_fwd.hpp>

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace chatgame {

class PelagorDesktopBackend : public PelagorJavaBackend {
 public:
  static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

  bool IsSDKPresent() const override { return false; }

  JavaObjectRef getInstance() override;
  void setLogEnabled(bool enabled) override;
  std::string getBasicConfigValueFromAssets(const std::string& key) override;
  JavaObjectRef currentActivity() override { return {}; }

  void setAndroidListener(const JavaObjectRef&, std::shared_ptr<ListenerAdapter>) override {}
  void initSDK(const JavaObjectRef&, const JavaObjectRef&, const std::string&, const std::string&) override {}
  void setSplashPlacementId(const JavaObjectRef&, const std::string&) override {}
  void loadVideoAd(const JavaObjectRef&, const std::string&) override {}
  void showVideo(const JavaObjectRef&, const std::string&) override {}
  bool videoIsReady(const JavaObjectRef&) override { return false; }
  void loadInterstitialAd(const JavaObjectRef&, const std::string&) override {}
  void showInterstitialAd(const JavaObjectRef&, const std::string&) override {}
  bool interstitialIsReady(const JavaObjectRef&) override { return false; }
  bool canShowInterstitial(const JavaObjectRef&, const std::optional<std::string>&) override { return false; }
  void showPolicyPage(const JavaObjectRef&) override {}
  void closeSplashAd(const JavaObjectRef&, bool) override {}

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
  // Logs the call and appends {"call":..., "args":[...]} to the analytics file.
  void Record(std::string_view call, const nlohmann::ordered_json& args);
  // True the first time `key` is seen under `kind`, so each missing value is logged once.
  bool FirstMiss(std::string_view kind, const std::string& key);

  std::mutex m_Mutex;
  bool m_WriteErrorLogged = false;
  std::set<std::string> m_LoggedMisses;
};

}  // namespace chatgame
