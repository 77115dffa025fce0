// Analytics and cloud-configuration calls into the publisher SDK, through this object's own
// handle on the SDK's bridge object. Made on first use; no platform test on any call.
#pragma once

#include "sdk/pelagor_java_backend.h"

#include <map>
#include <string>
#include <string_view>

namespace chatgame {

class PelagorAnalyticsForAndroid {
 public:
  // Event ids that the SDK takes through their own calls instead of "event".
  static constexpr std::string_view enterGameName = "vt_enter_game";
  static constexpr std::string_view enterLaunchLoading = "vt_enter_launch_loading";

  // First use takes the handle from the bridge class's static "getInstance". Main thread.
  static PelagorAnalyticsForAndroid& Instance();

  // The bridge class's static "setLogEnabled".
  void setLogEnabled(bool enabled);
  void onEnterGame();
  void onEnterLaunchLoading();
  void onUserGuideStep(const std::string& step);
  void setUserLevel(int level);
  void startLevel(const std::string& level);
  void finishLevel(const std::string& level);
  void failLevel(const std::string& level);
  // The two ids above go to their own calls (exact, case-sensitive match); any other to "event".
  void event(const std::string& eventId);
  // "eventMap" with the attributes as compact JSON text.
  void event(const std::string& eventId, const std::map<std::string, std::string>& attributes);
  std::string getCloudConfig(const std::string& key, const std::string& defaultValue);

  JavaObjectRef javaObject;

 private:
  friend class PelagorSDK;
  PelagorAnalyticsForAndroid();
  static void Release();
};

}  // namespace chatgame
