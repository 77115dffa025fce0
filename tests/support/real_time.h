// Work that takes real time while the frame clock is fixed (bytes over a loopback socket,
// file reads, SDL's capture thread): steps frames with a short pause between them until
// `done` holds or `limit` of wall time passed, and says whether it held.
#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Steps the engine one frame at a time.
bool StepRealUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
// The same with the caller's own step (a harness that counts its frames, say).
bool StepRealUntil(const std::function<void()>& step, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testing_support
