#include "app/game_boot.h"

#include "app/app_description.h"
#include "app/floor_links.h"
#include "app/main_behaviour.h"
#include "app/scenes.h"
#include "base/back_key.h"
#include "base/log_file_writer.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/gallery.h"
#include "engine/platform/platform.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/storage/settings_store.h"

#include <cstdlib>

namespace chatgame {

void RegisterGame() {
  back_key::Install();
  LinkFloors();
  RegisterScenes();
  RegisterPrefabs();
}

void BootGame(const BootOptions& options) {
  engine::platform::SetAppDescription(GameAppDescription());
  RegisterGame();
  if (!options.dataDir.empty()) engine::platform::SetPersistentDataPath(options.dataDir);
  if (!options.assetsDir.empty()) engine::assets::SetRoot(options.assetsDir);
  std::filesystem::path folder = engine::platform::PersistentDataPath();
  // No folder at all (logged): memory rather than a store in whatever folder this started in.
  engine::SetSettings(folder.empty() ? engine::SettingsStore::OpenInMemory()
                                     : engine::SettingsStore::Open(folder / "settings.db"));
  LogFileWriter::StartIfEnabled();

  // Headless runs are silent: the dummy driver, unless the caller chose a driver.
  if (options.headless) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Nobody looks at the pictures of a headless run (tests, scripted bots): its saves stay
  // in its data folder, never in the user's own pictures.
  engine::gallery::SetFolder(options.headless ? engine::platform::PersistentDataPath() / "Pictures"
                                              : std::filesystem::path());

  engine::render::DisplayDesc display;
  display.mode = options.headless ? engine::render::DisplayMode::Headless : engine::render::DisplayMode::Window;
  display.drawEveryFrame = options.drawEveryFrame;
  if (!engine::render::Display::Open(display)) engine::log::Error("No display: the game runs without drawing");

  engine::EngineConfig config;
  config.fixedClock = options.fixedClock;
  engine::Engine::Instance().Boot(config, options.startScene, [&options] {
    if (options.beforeFirstScene) options.beforeFirstScene();
    Main::Init();
  });
  Main::OnEnterScene();
}

void ShutdownGame() {
  engine::Engine::Instance().Shutdown();
  engine::render::Display::Close();
  engine::fonts::CloseAll();
  LogFileWriter::Stop();
  engine::SetSettings(nullptr);  // closes the file, checkpointing it
}

}  // namespace chatgame
