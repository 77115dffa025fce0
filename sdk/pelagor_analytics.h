// The game's static analytics API over the publisher SDK. No platform test: off Android the
// desktop backend logs every call and keeps it in analytics.jsonl.
#pragma once

#include <map>
#include <string>

namespace chatgame {

class PelagorAnalytics {
 public:
  PelagorAnalytics() = delete;

  static void Start();
  static void SetLogEnabled(bool enabled);
  // The SDK's cloud value for `key`, or what the SDK answers when it has none.
  static std::string ConfigValueForKey(const std::string& key, const std::string& defaultValue);
  static void OnEnterGame();
  static void OnEnterLaunchLoading();
  static void SetUserGuideByStep(const std::string& step);
  static void SetUserLevel(int level);
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level);
  static void FailLevel(const std::string& level);
  // "vt_enter_game" and "vt_enter_launch_loading" go to their own SDK calls; others to "event".
  static void Event(const std::string& eventId);
  // "eventMap" with the attributes as compact JSON, e.g. {"save":"7"}.
  static void Event(const std::string& eventId, const std::map<std::string, std::string>& attributes);
};

}  // namespace chatgame
