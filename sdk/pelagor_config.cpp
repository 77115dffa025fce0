// Reads the SDK's configuration through the Java backend.
#include "sdk/pelagor_config.h"

#include "engine/core/log.h"
#include "sdk/pelagor_java_backend.h"

namespace chatgame {

// Looks up the SDK's ids and keys by name in the current Java backend, with the named getters all
// going through this one lookup. Nothing is cached, so each call asks the backend again, and the
// log line shows the key's name but not its value.
std::string PelagorConfig::getGameConfig(const std::string& key) {
  engine::log::Info("Pelagor: getGameConfig {}", key);
  return PelagorJavaBackend::Current().getBasicConfigValueFromAssets(key);
}

std::string PelagorConfig::getIdForVideo() { return getGameConfig(kRewardVideoKey); }
std::string PelagorConfig::getIdForInterstitial() { return getGameConfig(kInterstitialKey); }
std::string PelagorConfig::getIdForBanner() { return getGameConfig(kBannerKey); }
// The ad bridge takes an empty answer or "xxx" to mean that there is no splash placement.
std::string PelagorConfig::getIdForSplash() { return getGameConfig(kSplashKey); }
std::string PelagorConfig::getAPPID() { return getGameConfig(kAppIdKey); }
std::string PelagorConfig::getAPPKEY() { return getGameConfig(kAppKeyKey); }
std::string PelagorConfig::getIdForAnalytic() { return getGameConfig(kAnalyticKey); }
std::string PelagorConfig::getChannel() { return getGameConfig(kChannelKey); }

}  // namespace chatgame
