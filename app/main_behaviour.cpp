#include "app/main_behaviour.h"

#include "base/utils.h"
#include "chat/game.h"
#include "data/content_json.h"
#include "data/remote_settings_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "sdk/ads_manager.h"
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_for_android.h"
#include "sdk/pelagor_java_backend.h"
#include "sdk/pelagor_sdk.h"

#include <optional>

namespace chatgame {

void Main::Init() {
  // 1. The streaming-assets reader: resolving the root once makes a bad --assets visible now.
  engine::log::Info("Streaming assets at {}", engine::assets::StreamingAssetsPath().string());
  // 2. The persistent entry object.
  auto* object = engine::GameObject::Create("Main");
  Main* main = object->AddComponent<Main>();
  engine::DontDestroyOnLoad(object);
  // 3.
  engine::Time::SetTargetFrameRate(60);
  // 4. Creates the remote-settings manager, which keeps itself across scenes: a halt that
  // comes late must still find the level being played.
  RemoteSettingsManager::Instance()->OnRemoteDataReady.Subscribe(&Main::OnRemoteDataReady);
  // 5. The start-up report runs on "Main", not on the loading scene's Utils: a slow answer
  // would otherwise be cut off when the loading scene ends.
  main->StartRoutine(Utils::RemoteLogging());
  // 6. The publisher SDK, where there is one (on Android, or the desktop ad simulator).
  if (PelagorForAndroid::IsSDKPlatform()) {
    try {
      PelagorSDK::setLogDebug(true);
      PelagorSDK::initSDK();
    } catch (const PelagorJavaError& e) {
      // The game goes on without ads rather than not starting at all.
      engine::log::Error("Publisher SDK failed to start: {}", e.what());
    }
  }
  // 7. The ad manager (its first frame loads the ads and installs its handlers).
  AdsManager::Init();
}

void Main::OnEnterScene() { PelagorAnalytics::OnEnterGame(); }

void Main::OnRemoteDataReady(const nlohmann::json& settings) {
  if (!settings.is_object() || !settings.contains("halt")) return;
  std::string text = TextOf(settings["halt"]);
  std::optional<int> parsed = ParseDecimalInt(text);
  if (!parsed) {
    // Not a decimal integer: treated as no halt, so a typo on the server never stops play.
    engine::log::Warning("RemoteSettings: halt value is not a decimal integer: {}", text);
    return;
  }
  int h = *parsed;
  if (h == 1) {
    if (Game* driver = engine::FindObjectOfType<Game>()) engine::Destroy(driver->gameObject());
  }
  engine::log::Info("RemoteSettings: H: {}", h);
}

void Main::Awake() {
  engine::Application::pauseChanged().Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
}

void Main::OnApplicationPause(bool paused) {
  if (paused) {
    m_TimeAppPaused = Utils::GetUnixTimestampInMilliseconds();
    engine::log::Info("Application Pause");
  } else {
    double span = Utils::GetUnixTimestampInMilliseconds() - m_TimeAppPaused;
    engine::log::Info("Application Resume, span: {}", span);
  }
}

}  // namespace chatgame
