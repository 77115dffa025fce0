// The SDK's configuration values (ids and keys supplied with the SDK, never compiled in).
#pragma once

#include <string>

namespace chatgame {

class PelagorConfig {
 public:
  PelagorConfig() = delete;

  static constexpr const char* kRewardVideoKey = "mPlacementId_rewardvideo_all";
  static constexpr const char* kInterstitialKey = "mPlacementId_interstitial_all";
  static constexpr const char* kBannerKey = "mPlacementId_native_all";
  static constexpr const char* kSplashKey = "mPlacementId_splash_all";
  static constexpr const char* kAppIdKey = "mGameId_AppId";
  static constexpr const char* kAppKeyKey = "mGameId_AppKey";
  static constexpr const char* kAnalyticKey = "mGameId_analytic_key";
  static constexpr const char* kChannelKey = "mGameId_analytic_channel";

  // The SDK's "getBasicConfigValueFromAssets" for `key` (empty off Android).
  static std::string getGameConfig(const std::string& key);

  static std::string getIdForVideo();
  static std::string getIdForInterstitial();
  static std::string getIdForBanner();
  static std::string getIdForSplash();
  static std::string getAPPID();
  static std::string getAPPKEY();
  static std::string getIdForAnalytic();
  static std::string getChannel();
};

}  // namespace chatgame
