// A booted engine on the fixed 1/60 s clock with two empty scenes (0 and 1), for engine
// tests that need objects, frames and scene loads but not the game.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Steps `frames` frames.
  void Step(int frames = 1);
  // Steps until `seconds` of game time have passed (rounded up to whole frames).
  void StepSeconds(double seconds);
  // The whole frames of the fixed clock that make up at least `seconds`.
  static int FramesFor(double seconds);
  engine::Engine& engine() { return engine::Engine::Instance(); }
};

}  // namespace testing_support
