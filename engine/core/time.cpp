/*
 * Advances one shared time state from a clock reading each frame, and swaps the delta while a
 * fixed step runs.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine {

Time::State Time::s;

namespace {
double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : m_Origin(steadySeconds()) {}
double SteadyClock::Now() { return steadySeconds() - m_Origin; }

void Time::Reset() { s = State{}; }

void Time::BeginFrame(double realNow) {
  ++s.frameCount;
  // A reading that goes backwards gives 0, and a 2 s stall counts as 1/3 s, with the excess
  // dropped rather than caught up later.
  double raw = std::clamp(realNow - s.lastReal, 0.0, kMaxDelta);
  s.lastReal = realNow;
  s.realtime = realNow;
  s.unscaledDelta = raw;
  s.delta = raw * s.timeScale;
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
}

void Time::SetInFixedStep(bool inFixed) {
  // Inside FixedUpdate the delta reads as the fixed step, as game code expects.
  if (inFixed && !s.inFixedStep) {
    // Saved only on entry, so repeated calls keep the frame's own delta.
    s.savedDelta = s.delta;
    s.delta = s.fixedDelta;
  } else if (!inFixed && s.inFixedStep) {
    s.delta = s.savedDelta;
  }
  s.inFixedStep = inFixed;
}

}  // namespace engine
