// Remote settings: one JSON object from the game's web service, cached in the store and
// announced to subscribers after each successful download in this run (never the cache).
// The manager keeps itself across scene changes, so its one request of the run is still
// alive when a slow answer finally comes, wherever the player is by then.
#pragma once

#include "base/singleton.h"
#include "engine/core/event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace chatgame {

class RemoteSettingsManager : public Singleton<RemoteSettingsManager> {
 public:
  static constexpr const char* k_SettingsFilename = "chatgame";
  static constexpr const char* kCacheKey = "RemoteSettings";
  // A settings file is a few keys; anything much longer is not one.
  static constexpr std::uint64_t kMaxSettingsBytes = 256 * 1024;
  // Deeper nesting than this is refused before parsing (nothing the game reads nests).
  static constexpr int kMaxNesting = 32;

  // Raised after each successful download, on the main thread, in subscription order.
  engine::Event<const nlohmann::json&> OnRemoteDataReady;

  // The key's value read through its text form (TextOf, content_json.h) as a decimal
  // integer; 0 when there are no settings, when the text is no integer that fits, or (with
  // the line "Key doesn't exists: " + key) when the key is missing.
  int GetInt(std::string_view key) const;
  // True only when the value's text is the word true in any letter case; false otherwise,
  // with the same line when the key is missing.
  bool GetBool(std::string_view key) const;

  // The current settings: the cached copy until a download succeeds, then the downloaded one.
  const std::optional<nlohmann::json>& data() const { return m_Data; }
  // base + "/settings/chatgame.json"; "" when the game has no web service address.
  static std::string SettingsUrl();

  // ---- reading the settings file ----
  // A JSON object from text, or nullopt with `problem` saying why (not JSON, not an
  // object, nested too deeply). Never throws.
  static std::optional<nlohmann::json> ParseSettings(std::string_view text, std::string& problem);

  void Awake() override;
  void Start() override;

 private:
  void LoadCache();
  void OnDownloaded(const engine::WebRequest& request);
  // The value under the key, or null (logging a missing key) when there is none.
  const nlohmann::json* Find(std::string_view key) const;

  std::optional<nlohmann::json> m_Data;
  bool m_Requested = false;  // the one request of this run has been started
};

}  // namespace chatgame
