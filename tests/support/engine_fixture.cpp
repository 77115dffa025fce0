/*
 * Boots the engine singleton for each test and shuts it down afterwards; in between, a length of
 * game time is turned into whole frames and stepped one by one.
 */
#include "tests/support/engine_fixture.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <cmath>

namespace testing_support {

void EngineFixture::SetUp() {
  engine::log::SetConsoleEnabled(false);
  engine::SceneManager::Register(0, "Empty0", [](engine::Scene&) {});
  engine::SceneManager::Register(1, "Empty1", [](engine::Scene&) {});
  engine::EngineConfig config;
  config.fixedClock = true;
  engine::Engine::Instance().Boot(config, 0);
}

void EngineFixture::TearDown() { engine::Engine::Instance().Shutdown(); }

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step();
}

int EngineFixture::FramesFor(double seconds) {
  double frame = engine::Engine::Instance().config().fixedFrameSeconds;
  // The 1e-6 keeps rounding noise from adding a frame: 60.0000001 gives 60 frames, 60.5 gives 61.
  return int(std::ceil(seconds / frame - 1e-6));
}

void EngineFixture::StepSeconds(double seconds) { Step(FramesFor(seconds)); }

}  // namespace testing_support
