// Desktop stand-in for the publisher SDK: a record of analytics for inspection, no ads.
#include "sdk/pelagor_desktop_backend.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace chatgame {
namespace {

// The call's arguments as a JSON array, whatever their count (braces alone could make an object).
template <class... T>
nlohmann::ordered_json Args(const T&... values) {
  // Takes the SDK's place off Android: configuration queries get empty text or the caller's
  // default, and analytics calls are recorded. An analytics call packs its arguments with Args and
  // passes them to Record, which logs the JSON text and appends it to a file. Record and FirstMiss
  // share one non-recursive mutex over the file, the write-error flag and the set of reported
  // keys, so neither may call the other while holding it.
  return nlohmann::ordered_json::array({nlohmann::ordered_json(values)...});
}

}  // namespace

JavaObjectRef PelagorDesktopBackend::getInstance() {
  // A token so the bridge's handles read as present; nothing stands behind it.
  return {std::make_shared<int>(0), "VantuGamingSDKBridge (desktop)"};
}

void PelagorDesktopBackend::setLogEnabled(bool enabled) { Record("setLogEnabled", Args(enabled)); }

std::string PelagorDesktopBackend::getBasicConfigValueFromAssets(const std::string& key) {
  if (FirstMiss("config", key)) engine::log::Info("Pelagor: no SDK configuration on this platform, \"{}\" reads as empty", key);
  return "";
}

void PelagorDesktopBackend::onEnterGame(const JavaObjectRef&) { Record("onEnterGame", Args()); }

void PelagorDesktopBackend::onEnterLaunchLoading(const JavaObjectRef&) {
  Record("onEnterLaunchLoading", Args());
}

void PelagorDesktopBackend::onUserGuideStep(const JavaObjectRef&, const std::string& step) {
  Record("onUserGuideStep", Args(step));
}

void PelagorDesktopBackend::setUserLevel(const JavaObjectRef&, int level) { Record("setUserLevel", Args(level)); }
void PelagorDesktopBackend::startLevel(const JavaObjectRef&, const std::string& level) { Record("startLevel", Args(level)); }
void PelagorDesktopBackend::finishLevel(const JavaObjectRef&, const std::string& level) { Record("finishLevel", Args(level)); }
void PelagorDesktopBackend::failLevel(const JavaObjectRef&, const std::string& level) { Record("failLevel", Args(level)); }
void PelagorDesktopBackend::event(const JavaObjectRef&, const std::string& eventId) { Record("event", Args(eventId)); }

void PelagorDesktopBackend::eventMap(const JavaObjectRef&, const std::string& eventId,
                                     const std::string& attributesJson) {
  // The attributes are already JSON text and are stored as a string, so their quotes get escaped:
  // "save_done" with {"save":"7"} gives "args":["save_done","{\"save\":\"7\"}"].
  Record("eventMap", Args(eventId, attributesJson));
}

std::string PelagorDesktopBackend::getCloudConfig(const JavaObjectRef&, const std::string& key,
                                                  const std::string& defaultValue) {
  if (FirstMiss("cloud", key)) {
    engine::log::Info("Pelagor: no cloud configuration on this platform, \"{}\" gives its default \"{}\"", key,
                      defaultValue);
  }
  return defaultValue;
}

void PelagorDesktopBackend::Record(std::string_view call, const nlohmann::ordered_json& args) {
  nlohmann::ordered_json line;
  // ordered_json keeps insertion order, so "call" comes before "args" in the written line.
  line["call"] = call;
  line["args"] = args;
  // Texts from content may hold broken UTF-8: replace it rather than throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  engine::log::Info("Pelagor analytics: {}", text);

  std::lock_guard lock(m_Mutex);
  auto path = engine::platform::PersistentDataPath() / kAnalyticsFileName;
  // Opened in append mode and closed again for each record, so lines from earlier calls and runs
  // are kept. Binary mode keeps '\n' a single byte on Windows.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  // The text may still sit in the stream's buffer; flushing makes a failed write show in the
  // stream state before the test below.
  if (out) out.flush();
  if (!out && !m_WriteErrorLogged) {
    m_WriteErrorLogged = true;
    engine::log::Error("Pelagor: cannot write analytics to {}; the rest of this run is only logged", path.string());
  }
}

bool PelagorDesktopBackend::FirstMiss(std::string_view kind, const std::string& key) {
  std::lock_guard lock(m_Mutex);
  // The kind is part of the entry, so a key missing under both "config" and "cloud" is reported
  // once for each. The second member of insert's result is true only for a new entry.
  return m_LoggedMisses.insert(std::string(kind) + '\n' + key).second;
}

}  // namespace chatgame
