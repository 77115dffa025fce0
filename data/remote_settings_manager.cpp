/*
 * Fetches one JSON object of settings from the web service and answers lookups by key. Start first
 * loads the copy kept in the settings store, then starts the single download; a good answer
 * replaces the data in memory, is written to the store and is announced through the event. Cached
 * and downloaded text pass the same ParseSettings check, and text that fails it leaves the data
 * already held untouched.
 */
#include "data/remote_settings_manager.h"

#include "base/utils.h"
#include "data/content_json.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/net/web_request.h"
#include "engine/storage/settings_store.h"

#include <cctype>

namespace chatgame {

namespace {

// The replace handler puts a substitute character where text is not valid UTF-8; the default
// handler would throw from dump.
std::string compact(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Values the game reads are single values; a nested one reads as the default.
void warnOfNestedValues(const nlohmann::json& settings) {
  for (const auto& [key, value] : settings.items())
    if (value.is_structured())
      engine::log::Warning("RemoteSettings: \"{}\" holds nested JSON; reading it gives the default", key);
}

}  // namespace

std::optional<nlohmann::json> RemoteSettingsManager::ParseSettings(std::string_view text, std::string& problem) {
  // Depth is measured on the raw text, so a document that nests too deeply is refused before a
  // tree is built from it.
  if (JsonNestingDepth(text, kMaxNesting) > kMaxNesting) {
    problem = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which the next test
  // catches.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    problem = "not JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    problem = std::string("a JSON ") + parsed.type_name() + ", not an object";
    return std::nullopt;
  }
  return parsed;
}

std::string RemoteSettingsManager::SettingsUrl() {
  std::string base = Utils::GetWebServiceBaseUrl();
  if (base.empty()) return {};
  return base + "/settings/" + k_SettingsFilename + ".json";
}

void RemoteSettingsManager::Awake() {
  Singleton::Awake();
  // Only the registered manager persists; its request outlives the loading scene.
  if (RegisteredInstance() == this) engine::DontDestroyOnLoad(gameObject());
}

void RemoteSettingsManager::Start() {
  // Comes before the address check, so a game without a web service address still reads its cached
  // settings.
  LoadCache();
  if (m_Requested) return;
  // Set before the address is known, so a run without an address counts as done too.
  m_Requested = true;
  std::string url = SettingsUrl();
  if (url.empty()) {
    engine::log::Info("RemoteSettings: not requested, the game has no web service address");
    return;
  }
  Utils::DownloadCallback onDownloaded = [this](const engine::WebRequest& request) { OnDownloaded(request); };
  StartRoutine(Utils::DownloadFileRoutine(this, std::move(url), std::move(onDownloaded), kMaxSettingsBytes));
}

void RemoteSettingsManager::LoadCache() {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(kCacheKey)) return;
  std::string problem;
  std::optional<nlohmann::json> cached = ParseSettings(store.GetString(kCacheKey), problem);
  if (!cached) {
    // Left in place: the next download writes over it.
    engine::log::Error("RemoteSettings: the cached settings are ignored ({})", problem);
    return;
  }
  warnOfNestedValues(*cached);
  m_Data = std::move(cached);
}

void RemoteSettingsManager::OnDownloaded(const engine::WebRequest& request) {
  std::string problem;
  std::optional<nlohmann::json> downloaded = ParseSettings(request.text(), problem);
  if (!downloaded) {
    engine::log::Error("RemoteSettings: the downloaded settings are ignored ({}): {}", problem, request.url());
    return;
  }
  warnOfNestedValues(*downloaded);
  // Memory and store are updated before the event is raised, so a subscriber that calls GetInt or
  // GetBool already gets the new values.
  m_Data = std::move(downloaded);
  engine::Settings().SetString(kCacheKey, compact(*m_Data));
  engine::log::Info("RemoteSettings: {} keys downloaded", m_Data->size());
  OnRemoteDataReady.Invoke(*m_Data);
}

// The pointer leads into m_Data and is good only until the next download replaces it.
const nlohmann::json* RemoteSettingsManager::Find(std::string_view key) const {
  if (!m_Data) return nullptr;
  auto it = m_Data->find(std::string(key));
  if (it == m_Data->end()) {
    engine::log::Error("Key doesn't exists: " + std::string(key));
    return nullptr;
  }
  return &*it;
}

int RemoteSettingsManager::GetInt(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (!value) return 0;
  return ParseDecimalInt(TextOf(*value)).value_or(0);
}

bool RemoteSettingsManager::GetBool(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (!value) return false;
  std::string text = TextOf(*value);
  // Exact length first: "true " and "1" are false, and the loop below never reads past the text.
  if (text.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != "true"[i]) return false;
  return true;
}

}  // namespace chatgame
