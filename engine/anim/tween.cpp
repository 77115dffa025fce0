// Tween handles: settings go to the live tween, reads come from whatever is left of it.
#include "engine/anim/tween.h"

#include "engine/anim/tween_manager.h"
#include "engine/anim/tween_state.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {
namespace {
// NaN needs its own test because NaN < 0 is false. Stored as it is, it would spoil the time
// comparisons in TweenManager::Step.
double CheckedSeconds(float seconds, const char* what) {
  if (std::isnan(seconds) || seconds < 0) {
    log::Warning("Tween: {} of {} s read as 0", what, seconds);
    return 0;
  }
  return seconds;
}
}  // namespace

// The returned shared_ptr keeps the state in memory while the caller uses it. A tween that has
// ended but still waits to be erased after the frame's loop gives null here.
std::shared_ptr<TweenState> Tween::Live() const {
  auto state = m_State.lock();
  return state && state->alive() ? state : nullptr;
}

bool Tween::isActive() const { return Live() != nullptr; }

bool Tween::operator==(const Tween& other) const {
  // Compares ownership, not the pointed-to state, so copies of a handle stay equal after the tween
  // is gone. Two default handles are equal as well.
  return !m_State.owner_before(other.m_State) && !other.m_State.owner_before(m_State);
}

Tween& Tween::SetDuration(float seconds) {
  if (auto s = Live()) s->duration = CheckedSeconds(seconds, "a duration");
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Step reads the delay until it has run out once; a later change no longer holds the tween back.
  if (auto s = Live()) s->delay = CheckedSeconds(seconds, "a delay");
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) {
    s->ease = ease;
    s->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (auto s = Live()) s->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto s = Live()) {
    // -5 becomes -1, 0 becomes 1, 3 stays 3. Finish multiplies the duration by this count, so 0
    // must not be stored.
    s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (auto s = Live()) s->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (auto s = Live()) {
    s->target = Ref<const Object>(target);
    // Remembers that a target was given, which the weak reference cannot tell once its object is
    // gone. Passing null detaches the tween.
    s->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
  if (auto s = Live()) s->timeMode = mode;
  return *this;
}

Tween& Tween::SetRelative() {
  if (auto s = Live()) {
    // The flag is read when the start value is captured, which happens once.
    if (s->started) log::Warning("Tween: SetRelative after the tween started has no effect");
    s->relative = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto s = Live()) s->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  // An empty callback must not be wrapped: the lambda would count as set, and calling the empty
  // function inside it would throw.
  if (!callback) return OnUpdate(std::function<void(const Tween&)>());
  return OnUpdate([callback = std::move(callback)](const Tween&) { callback(); });
}

Tween& Tween::OnUpdate(std::function<void(const Tween&)> callback) {
  if (auto s = Live()) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // Ignored from inside the complete callback, since the tween is flagged dead before that runs.
  if (auto s = Live()) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(KillMode mode) {
  // Locks directly instead of using Live(), as Finish handles tweens that have already ended.
  if (auto s = m_State.lock()) TweenManager::Instance().Finish(*s, mode);
}

void Tween::Pause() {
  // Step returns before counting time, so a pause freezes the delay too.
  if (auto s = Live()) s->paused = true;
}

void Tween::Play() {
  if (auto s = Live()) s->paused = false;
}

bool Tween::isPlaying() const {
  auto s = Live();
  return s && !s->paused;
}

float Tween::duration() const {
  // The readers lock the state without asking whether it is alive, so a complete callback can
  // still read the final progress.
  auto s = m_State.lock();
  return s ? float(s->duration) : 0;
}

float Tween::delay() const {
  auto s = m_State.lock();
  return s ? float(s->delay) : 0;
}

int Tween::loops() const {
  auto s = m_State.lock();
  return s ? s->loops : 0;
}

TweenId Tween::id() const {
  auto s = m_State.lock();
  return s ? s->id : TweenId();
}

float Tween::elapsed() const {
  auto s = m_State.lock();
  return s ? float(s->elapsed) : 0;
}

float Tween::elapsedFraction() const {
  auto s = m_State.lock();
  if (!s) return 0;
  // A zero duration cannot be divided by, so the pass reads as 0 until it has ended and then as 1.
  // Otherwise 0.5 s into a 2 s pass gives 0.25.
  return s->duration > 0 ? float(s->elapsed / s->duration) : (s->atPassEnd ? 1.0f : 0.0f);
}

float Tween::totalElapsed() const {
  auto s = m_State.lock();
  // After a forced completion this is the duration times the loops: three passes of 0.5 s read
  // 1.5.
  return s ? float(s->totalElapsed) : 0;
}

int Tween::completedLoops() const {
  auto s = m_State.lock();
  return s ? s->completedLoops : 0;
}

bool Tween::isBackwards() const {
  auto s = m_State.lock();
  return s && s->backwards();
}

}  // namespace engine
