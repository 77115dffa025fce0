// Boots the game on the engine: scenes and templates registered, the settings store open,
// Main.Init before the first scene wakes, Main.OnEnterScene after it. Shared by the
// executable and the test harness.
#pragma once

#include <filesystem>
#include <functional>

namespace chatgame {

struct BootOptions {
  bool headless = false;
  bool fixedClock = false;  // headless runs and tests: exactly 1/60 s per frame
  std::filesystem::path dataDir;    // empty: the player's data folder
  std::filesystem::path assetsDir;  // empty: found next to the executable
  int startScene = 0;
  // Headless, but drawing every frame as a window does (benchmarks of what a player sees).
  bool drawEveryFrame = false;
  // Runs with the store open and the first scene active, before Main.Init (tests seed
  // stored values here).
  std::function<void()> beforeFirstScene;
};

// Links the floors (app/floor_links.h) and registers every scene builder and object
// template of the game (idempotent).
void RegisterGame();
void BootGame(const BootOptions& options);
void ShutdownGame();

}  // namespace chatgame
