#include "app/game_app.h"

#include "app/app_description.h"
#include "app/command_line.h"
#include "app/data_folder_claim.h"
#include "app/exit_after_level.h"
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
#include "engine/platform/quit_signals.h"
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
  std::filesystem::path folder = engine::platform::PersistentDataPath();
  if (folder.empty()) {
    std::cerr << "chatgame: no data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR\n";
    return kExitNoDataFolder;
  }
  // Reading beside a running game is fine: the store is SQLite in WAL mode.
  engine::Result<engine::SettingMap> values = engine::SettingsStore::ReadWithoutChanging(folder / "settings.db");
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

  DataFolderClaim claim = ClaimDataFolder(cl.dataDir, !cl.headless);
  if (claim.exitCode != 0) return claim.exitCode;

  // From here on a polite signal ends the run at the end of a frame (before the display
  // opens, so SDL never takes the signals over).
  engine::platform::InstallQuitSignalHandlers();
  bool adsSimulated = PelagorSimulatedBackend::InstallForAdsOption(cl.ads);  // before the SDK starts in BootGame
  BootOptions options;
  options.headless = cl.headless;
  options.fixedClock = cl.headless;
  options.dataDir = cl.dataDir;
  options.assetsDir = cl.assetsDir;
  options.startScene = cl.startScene;
  BootGame(options);
  auto& engine = engine::Engine::Instance();
  engine.AddSystem(engine::FramePhase::PlatformEvents, "quit-signals", [] {
    int sig = engine::platform::PendingQuitSignal();
    if (sig == 0 || engine::Engine::Instance().quitRequested()) return;
    engine::log::Info("Quit requested by signal {}: the run ends with this frame", sig);
    engine::Engine::Instance().RequestQuit(128 + sig);  // the shell's usual code: 130, 143
  });
  if (!cl.screenshotsDir.empty()) ScreenshotRecorder::Start(cl.screenshotsDir);
  if (cl.coverPaths || cl.autoplaySeed) {
    // What the bot saves is no picture of the player's: it stays in the data folder.
    engine::gallery::SetFolder(engine::platform::PersistentDataPath() / "Pictures");
  }
  if (cl.coverPaths) {
    Autoplay::Start(0, false);
    StartPathCoverage();
  } else if (cl.autoplaySeed) {
    Autoplay::Start(*cl.autoplaySeed, adsSimulated, cl.autoplayReading);
  }
  if (cl.exitAfterLevel > 0) InstallExitAfterLevel(cl.exitAfterLevel);
  engine.Run(cl.frames);
  int code = engine.exitCode();
  ShutdownGame();
  return code;
}

}  // namespace chatgame
