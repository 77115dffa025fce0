#include "app/game_app.h"

#include "app/app_description.h"
#include "app/command_line.h"
#include "app/game_boot.h"
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "base/screenshot_recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/gallery.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "sdk/pelagor_simulated_backend.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace chatgame {

namespace {

int printSettings(const CommandLine& cl) {
  if (!cl.dataDir.empty()) engine::platform::SetPersistentDataPath(cl.dataDir);
  engine::log::SetConsoleEnabled(false);
  auto store = engine::SettingsStore::Open(engine::platform::PersistentDataPath() / "settings.db");
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto& entry : store->All())
    std::visit([&](auto& v) { out[entry.key] = v; }, entry.value);
  std::cout << out.dump(2) << std::endl;
  return 0;
}

}  // namespace

int RunGame(int argc, char** argv) {
  engine::platform::SetAppDescription(GameAppDescription());
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    std::cerr << "chatgame: " << cl.error << "\n\n" << CommandLineHelp();
    return 2;
  }
  if (cl.help) {
    std::cout << CommandLineHelp();
    return 0;
  }
  if (cl.printSettings) return printSettings(cl);

  PelagorSimulatedBackend::InstallForAdsOption(cl.ads);  // before the SDK starts in BootGame
  BootOptions options;
  options.headless = cl.headless;
  options.fixedClock = cl.headless;
  options.dataDir = cl.dataDir;
  options.assetsDir = cl.assetsDir;
  options.startScene = cl.startScene;
  BootGame(options);
  auto& engine = engine::Engine::Instance();
  if (!cl.screenshotsDir.empty()) ScreenshotRecorder::Start(cl.screenshotsDir);
  if (cl.autoplaySeed) {
    // What the bot saves is no picture of the player's: it stays in the data folder.
    engine::gallery::SetFolder(engine::platform::PersistentDataPath() / "Pictures");
    Autoplay::Start(*cl.autoplaySeed, cl.ads == "simulated", cl.autoplayReading);
  }
  if (cl.exitAfterLevel > 0) {
    // Progress is stored the moment a level is won; the run ends once the player is back
    // on the map after that, so the last level is seen to its end like the others.
    int last = cl.exitAfterLevel;
    engine.AddSystem(engine::FramePhase::EndOfFrame, "exit-after-level", [last] {
      bool onMap = engine::SceneManager::GetActiveScene().buildIndex() == int(SceneType::Main);
      if (onMap && engine::Settings().GetInt("CurrentProgress") > last) engine::Engine::Instance().RequestQuit(0);
    });
  }
  engine.Run(cl.frames);
  int code = engine.exitCode();
  ShutdownGame();
  return code;
}

}  // namespace chatgame
