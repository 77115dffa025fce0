// Boots the real game headless on the fixed 1/60 s clock with a fresh temporary data
// folder and the real content, steps frames, and finds objects by path or name.
//
//   testing_support::GameHarness game;          // boots scene 0 (the loading scene)
//   game.StepSeconds(2);
//   EXPECT_NE(game.Find("Canvas/ChatView"), nullptr);
#pragma once

#include "base/scene_type.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct HarnessOptions {
  int startScene = 0;
  // Runs after the store is open and before the first scene wakes: seed stored values here.
  std::function<void()> beforeBoot;
  // Reuse a data folder (to test a restart); empty = a fresh temporary one.
  std::filesystem::path dataDir;
  bool boot = true;
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  void Boot();
  void Shutdown();

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of game time passed.
  void StepSeconds(double seconds);
  // Steps until `done` holds (checked after every frame) or `maxSeconds` passed; returns whether it held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);

  engine::GameObject* Find(std::string_view nameOrPath) const;
  bool IsActive(std::string_view nameOrPath) const;
  int activeSceneIndex() const;

  // Every log line since boot, for asserting on messages. Lines may come from any thread
  // (SDK callbacks log on the SDK's), so this is a copy taken under the capture's lock.
  std::vector<std::string> logLines() const;
  bool Logged(std::string_view text) const;  // some line contains text
  void ClearLog();

  const std::filesystem::path& dataDir() const { return m_DataDir; }

 private:
  HarnessOptions m_Options;
  std::optional<TempDir> m_Temp;
  std::filesystem::path m_DataDir;
  mutable std::mutex m_LogMutex;
  std::vector<std::string> m_Log;
  int m_LogListener = 0;
  bool m_Booted = false;
};

}  // namespace testing_support
