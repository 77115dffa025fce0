// Work that takes real time while the frame clock is fixed (bytes over a loopback socket,
// file reads, SDL's capture thread): steps frames with a short pause between them until
// `done` holds or `limit` of wall time passed, and says whether it held.
#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Steps the engine one frame at a time until `done`, or until `limit` of wall time (generous:
// it only bounds a failing case, and sanitizer builds on a busy machine are slow).
bool StepRealUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));
// The same with the caller's own step (a harness that counts its frames, say).
bool StepRealUntil(const std::function<void()>& step, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(30));

// Steps frames keeping the fixed clock level with the wall clock (each frame waits until
// wall time has caught up with game time), for tests where an outside party answers after
// a real delay and the game must be at a given point by then. `limit` is wall time.
bool StepPacedUntil(const std::function<void()>& step, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace testing_support
