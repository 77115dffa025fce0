// The analytics half of the bridge to the SDK's Java bridge object.
#include "sdk/pelagor_analytics_for_android.h"

#include "sdk/json_object.h"

#include <memory>

namespace chatgame {
namespace {

// Sends analytics and cloud configuration calls to the current Java backend, most of them together
// with a bridge handle. The one instance sits in a function-local static and takes its handle
// once, in the constructor, while the backend is looked up anew for each call. Handle and backend
// must match, so after a backend change Release has to run before the next call; Instance then
// fetches a fresh handle.
std::unique_ptr<PelagorAnalyticsForAndroid>& slot() {
  static std::unique_ptr<PelagorAnalyticsForAndroid> instance;
  return instance;
}

PelagorJavaBackend& backend() { return PelagorJavaBackend::Current(); }

}  // namespace

PelagorAnalyticsForAndroid& PelagorAnalyticsForAndroid::Instance() {
  auto& instance = slot();
  // If the constructor throws, the slot stays empty and the next call tries again.
  if (!instance) instance.reset(new PelagorAnalyticsForAndroid());
  return *instance;
}

// References taken from Instance() earlier dangle after this, so fetch it anew for each use.
void PelagorAnalyticsForAndroid::Release() { slot().reset(); }

PelagorAnalyticsForAndroid::PelagorAnalyticsForAndroid() : javaObject(backend().getInstance()) {}

void PelagorAnalyticsForAndroid::setLogEnabled(bool enabled) { backend().setLogEnabled(enabled); }
void PelagorAnalyticsForAndroid::onEnterGame() { backend().onEnterGame(javaObject); }
void PelagorAnalyticsForAndroid::onEnterLaunchLoading() { backend().onEnterLaunchLoading(javaObject); }
void PelagorAnalyticsForAndroid::onUserGuideStep(const std::string& step) { backend().onUserGuideStep(javaObject, step); }
void PelagorAnalyticsForAndroid::setUserLevel(int level) { backend().setUserLevel(javaObject, level); }
void PelagorAnalyticsForAndroid::startLevel(const std::string& level) { backend().startLevel(javaObject, level); }
void PelagorAnalyticsForAndroid::finishLevel(const std::string& level) { backend().finishLevel(javaObject, level); }
void PelagorAnalyticsForAndroid::failLevel(const std::string& level) { backend().failLevel(javaObject, level); }

void PelagorAnalyticsForAndroid::event(const std::string& eventId) {
  if (eventId == enterGameName) {
    onEnterGame();
  } else if (eventId == enterLaunchLoading) {
    onEnterLaunchLoading();
  } else {
    backend().event(javaObject, eventId);
  }
}

// The two special ids are not looked for here: "vt_enter_game" with attributes goes out as
// eventMap.
void PelagorAnalyticsForAndroid::event(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
  backend().eventMap(javaObject, eventId, JSONObject::Serialize(attributes));
}

std::string PelagorAnalyticsForAndroid::getCloudConfig(const std::string& key, const std::string& defaultValue) {
  return backend().getCloudConfig(javaObject, key, defaultValue);
}

}  // namespace chatgame
