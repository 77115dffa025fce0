/*
 * Steps frames against a wall-clock limit in two ways: one rests a millisecond after each frame
 * and lets game time run ahead, the other holds game time back to wall time. Both ask done first,
 * so a condition that already holds costs no frame.
 */
#include "tests/support/real_time.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

#include <thread>

namespace testing_support {

bool StepRealUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  return StepRealUntil([] { engine::Engine::Instance().Step(); }, done, limit);
}

bool StepRealUntil(const std::function<void()>& step, const std::function<bool()>& done,
                   std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool StepPacedUntil(const std::function<void()>& step, const std::function<bool()>& done,
                    std::chrono::milliseconds limit) {
  auto start = std::chrono::steady_clock::now();
  double gameStart = engine::Time::realtimeAsDouble();
  while (!done()) {
    auto wall = std::chrono::steady_clock::now() - start;
    if (wall > limit) return false;
    step();
    auto gameElapsed = std::chrono::duration<double>(engine::Time::realtimeAsDouble() - gameStart);
    // After 30 frames of 1/60 s this sleeps until start + 0.5 s; if that moment has passed, it
    // returns at once.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(gameElapsed));
  }
  return true;
}

}  // namespace testing_support
