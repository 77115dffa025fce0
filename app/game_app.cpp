#include "app/game_app.h"

#include "app/app_description.h"
#include "app/command_line.h"
#include "app/game_boot.h"
#include "app/path_coverage.h"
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
#include <filesystem>
#include <iostream>

namespace chatgame {

namespace {

// Prints the store as it is on disk and changes nothing: a store that cannot be read (damaged,
// not ours to read, a log that cannot be applied) is an error on stderr and exit code 1.
int printSettings(const CommandLine& cl) {
  if (!cl.dataDir.empty()) engine::platform::SetPersistentDataPath(cl.dataDir);
  engine::log::SetConsoleEnabled(false);
  std::filesystem::path file = engine::platform::PersistentDataPath() / "settings.db";
  engine::Result<engine::SettingMap> values = engine::SettingsStore::ReadWithoutChanging(file);
  if (!values) {
    std::cerr << "chatgame: the settings store cannot be read: " << values.error() << "\n";
    return 1;
  }
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto& [key, value] : *values)
    std::visit([&](auto& v) { out[key] = v; }, value);
  std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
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
  if (cl.coverPaths || cl.autoplaySeed) {
    // What the bot saves is no picture of the player's: it stays in the data folder.
    engine::gallery::SetFolder(engine::platform::PersistentDataPath() / "Pictures");
  }
  if (cl.coverPaths) {
    Autoplay::Start(0, false);
    StartPathCoverage();
  } else if (cl.autoplaySeed) {
    Autoplay::Start(*cl.autoplaySeed, cl.ads == "simulated");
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
