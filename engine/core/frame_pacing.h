// When the next frame is needed. A window draws a frame only when something changed or
// moves, and otherwise waits for input until the next timer is due, so an idle screen
// costs (almost) nothing. Modules tell the loop what they know: a running tween, a
// playing video or a changing picture needs the next frame at once; a routine waiting
// for seconds needs one when they are up. Runs on the fixed clock (headless, tests)
// never wait: their frames, and everything counted in frames, stay as they are.
//
//   int id = engine::pacing::AddSource([this] { return playing() ? 0.0 : engine::pacing::kNever; });
//   engine::pacing::RemoveSource(id);
#pragma once

#include <functional>
#include <limits>

namespace engine::pacing {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

// Asked after every frame: seconds of real time until the source needs a frame
// (0 = the next frame at once, kNever = no need).
int AddSource(std::function<double()> secondsUntilNeeded);
void RemoveSource(int id);

// The next frame is needed at once (say it during a frame).
void KeepAwake();

// Thread-safe: another thread handed the main thread work (main_thread::Post does it).
void WakeFromAnyThread();
// How the loop waits: set by the window (it waits for input events); `wake` interrupts it
// and may be called from any thread. Empty functions restore the plain sleep.
void SetWaiter(std::function<void(double seconds)> wait, void (*wake)());

// ---- engine side ----
// Seconds the loop may wait before the next frame, at most `cap` (0 = no waiting).
double SecondsUntilNeeded(double cap);
// Waits up to `seconds` or until woken (input, work from another thread).
void Wait(double seconds);

}  // namespace engine::pacing
