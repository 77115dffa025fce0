// Static analytics API: each call goes to the analytics singleton.
#include "sdk/pelagor_analytics.h"

#include "sdk/pelagor_analytics_for_android.h"

namespace chatgame {
namespace {

// Passes the game's analytics calls to the PelagorAnalyticsForAndroid singleton, which hands them
// on to the installed backend. The singleton is looked up again for each call instead of being
// kept here, so a released instance is simply replaced on the next call.
PelagorAnalyticsForAndroid& android() { return PelagorAnalyticsForAndroid::Instance(); }

}  // namespace

void PelagorAnalytics::Start() {}
// The backend's setLogEnabled takes no handle, but going through the singleton still makes it, and
// so fetches the bridge object, if this is the first call.
void PelagorAnalytics::SetLogEnabled(bool enabled) { android().setLogEnabled(enabled); }

std::string PelagorAnalytics::ConfigValueForKey(const std::string& key, const std::string& defaultValue) {
  return android().getCloudConfig(key, defaultValue);
}

void PelagorAnalytics::OnEnterGame() { android().onEnterGame(); }
void PelagorAnalytics::OnEnterLaunchLoading() { android().onEnterLaunchLoading(); }
void PelagorAnalytics::SetUserGuideByStep(const std::string& step) { android().onUserGuideStep(step); }
void PelagorAnalytics::SetUserLevel(int level) { android().setUserLevel(level); }
void PelagorAnalytics::StartLevel(const std::string& level) { android().startLevel(level); }
void PelagorAnalytics::FinishLevel(const std::string& level) { android().finishLevel(level); }
void PelagorAnalytics::FailLevel(const std::string& level) { android().failLevel(level); }
void PelagorAnalytics::Event(const std::string& eventId) { android().event(eventId); }

void PelagorAnalytics::Event(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
  android().event(eventId, attributes);
}

}  // namespace chatgame
