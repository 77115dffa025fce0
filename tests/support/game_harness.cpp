/*
 * Runs the game inside the test process, around the one engine singleton. Construction settles the
 * data folder, starts capturing log lines and then boots; tests step frames and query the active
 * scene; destruction shuts the game down before the capture ends. The log listener and the log
 * readers share one buffer under a mutex.
 */
#include "tests/support/game_harness.h"

#include "app/game_boot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <cmath>

namespace testing_support {

GameHarness::GameHarness(HarnessOptions options) : m_Options(std::move(options)) {
  if (m_Options.dataDir.empty()) {
    m_Temp.emplace();
    m_DataDir = m_Temp->path();
  } else {
    m_DataDir = m_Options.dataDir;
  }
  engine::log::SetConsoleEnabled(false);
  // Registered ahead of Boot, so messages from booting are captured as well.
  m_LogListener = engine::log::AddListener([this](engine::LogLevel, std::string_view line) {
    std::lock_guard lock(m_LogMutex);
    m_Log.emplace_back(line);
  });
  if (m_Options.boot) Boot();
}

GameHarness::~GameHarness() {
  Shutdown();
  // The listener writes into members of this object, so it must go before they do, but after
  // Shutdown, whose messages it still captures.
  engine::log::RemoveListener(m_LogListener);
}

void GameHarness::Boot() {
  // A repeated call does nothing; after Shutdown the game boots again on the same data folder.
  if (m_Booted) return;
  chatgame::BootOptions boot;
  boot.headless = true;
  boot.fixedClock = true;
  boot.dataDir = m_DataDir;
  boot.assetsDir = CHATGAME_TEST_ASSETS_DIR;
  boot.startScene = m_Options.startScene;
  boot.beforeFirstScene = m_Options.beforeBoot;
  chatgame::BootGame(boot);
  m_Booted = true;
}

void GameHarness::Shutdown() {
  if (!m_Booted) return;
  chatgame::ShutdownGame();
  m_Booted = false;
}

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step();
}

namespace {
// Whole frames of the engine's fixed clock that make up at least `seconds`.
int framesFor(double seconds) {
  // At 1/60 s a frame, 0.51 s is 30.6 frames and becomes 31.
  return int(std::ceil(seconds / engine::Engine::Instance().config().fixedFrameSeconds - 1e-6));
}
}  // namespace

void GameHarness::StepSeconds(double seconds) { Step(framesFor(seconds)); }

bool GameHarness::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  // The limit counts frames, not wall time; zero seconds gives no frames and returns false without
  // asking done.
  int frames = framesFor(maxSeconds);
  for (int i = 0; i < frames; ++i) {
    Step();
    if (done()) return true;
  }
  return false;
}

engine::GameObject* GameHarness::Find(std::string_view nameOrPath) const { return engine::FindGameObject(nameOrPath); }

bool GameHarness::IsActive(std::string_view nameOrPath) const {
  auto* go = Find(nameOrPath);
  return go && go->activeInHierarchy();
}

int GameHarness::activeSceneIndex() const { return engine::SceneManager::GetActiveScene().buildIndex(); }

std::vector<std::string> GameHarness::logLines() const {
  std::lock_guard lock(m_LogMutex);
  return m_Log;
}

void GameHarness::ClearLog() {
  std::lock_guard lock(m_LogMutex);
  m_Log.clear();
}

bool GameHarness::Logged(std::string_view text) const {
  std::lock_guard lock(m_LogMutex);
  for (auto& line : m_Log)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
