// Stepping tweens: delay, passes and loops, leftover time, callbacks, kills while stepping.
//
// Safety while stepping: tweens are only flagged dead during a frame and removed after
// it, so a callback may create tweens, kill any tween (itself too) or destroy objects.
// Every callback is followed by a check that the tween is still alive and its target too.
#include "engine/anim/tween_manager.h"

#include "engine/anim/tween_state.h"
#include "engine/anim/tween_value.h"
#include "engine/core/engine.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
// Frame times are sums of floats: a pass counts as ended this close to its end, so a
// 0.25 s tween on a 1/60 s clock ends on frame 15 and not one frame late.
constexpr double kEpsilon = 1e-6;
// Tweens chained through complete callbacks that each end within the same frame: past
// this depth the chain goes on in the next frame (a zero-length chain must not spin).
constexpr int kMaxCarryDepth = 32;
// Bounds the passes one step may run through (tiny durations against a long frame).
constexpr int kMaxPassesPerStep = 10000;

// Runs a callback held in `slot`; the callback may replace itself through its handle
// without destroying the code that is running.
template <class F, class... Args>
void Invoke(F& slot, Args&&... args) {
  F running = std::move(slot);
  running(std::forward<Args>(args)...);
  if (!slot) slot = std::move(running);
}
}  // namespace

// Tweens created while a complete callback runs are collected here; with `carry` they
// step at once on the leftover fraction of the frame.
struct TweenManager::CarryScope {
  bool carry = false;
  double fraction = 0;
  std::vector<std::shared_ptr<TweenState>> created;
};

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() {
  Engine& engine = Engine::Instance();
  engine.AddSystem(FramePhase::Tweens, "tweens",
                   [this] { Advance(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount()); });
  engine.AddSystem(FramePhase::Shutdown, "tweens", [this] { Clear(); });
  // A running tween moves something on every frame.
  pacing::AddSource([this] {
    bool moving = std::any_of(m_Tweens.begin(), m_Tweens.end(), [](auto& t) { return t->alive() && !t->paused; });
    return moving ? 0.0 : pacing::kNever;
  });
}

Tween TweenManager::Add(std::unique_ptr<TweenValue> value, float duration) {
  assert(main_thread::IsMainThread() && "tweens are made on the main thread (hand work over with main_thread::Post)");
  auto state = std::make_shared<TweenState>();
  state->value = std::move(value);
  state->createdFrame = Time::frameCount();
  m_Tweens.push_back(state);
  if (!m_Scopes.empty() && m_Scopes.back()->carry) m_Scopes.back()->created.push_back(state);
  Tween tween(state);
  tween.SetDuration(duration);
  return tween;
}

void TweenManager::Advance(double deltaTime, double unscaledDeltaTime, int frame) {
  assert(!m_Stepping && "TweenManager::Advance called from inside a tween step");
  m_Delta[int(TimeMode::Scaled)] = std::max(0.0, deltaTime);
  m_Delta[int(TimeMode::Unscaled)] = std::max(0.0, unscaledDeltaTime);
  m_Stepping = true;
  // Index loop: callbacks append tweens (those wait for the next frame, or were already
  // stepped by the carry). Nothing is removed before the loop ends, so a reference stays
  // good even when the vector grows.
  for (size_t i = 0; i < m_Tweens.size(); ++i) {
    TweenState& t = *m_Tweens[i];
    if (t.dead || t.createdFrame >= frame) continue;
    Step(t, m_Delta[int(t.timeMode)]);
  }
  m_Stepping = false;
  std::erase_if(m_Tweens, [](const std::shared_ptr<TweenState>& t) { return !t->alive(); });
}

void TweenManager::Show(TweenState& t, double fraction) {
  if (!t.value) return;
  double k = t.backwards() ? 1 - fraction : fraction;
  t.value->Apply(t.Eased(float(k)));
}

void TweenManager::Step(TweenState& t, double dt) {
  if (!t.targetAlive()) {
    t.dead = true;  // silently: the object it worked on is gone
    return;
  }
  if (t.dead || t.paused) return;

  double remaining = dt;
  if (!t.delayDone) {
    t.delayElapsed += remaining;
    if (t.delayElapsed + kEpsilon < t.delay) return;
    remaining = std::max(0.0, t.delayElapsed - t.delay);
    t.delayDone = true;
  }
  if (!t.started) {
    t.started = true;
    if (t.value) t.value->Capture(t.relative);
    if (t.onStart) {
      Invoke(t.onStart);
      if (!t.alive()) return;
    }
  }

  // Runs through as many passes as the time reaches, then writes the value once.
  bool ended = false;
  double shownFraction = -1;  // of the pass showing when the step ends; -1: nothing new
  for (int passes = 0;; ++passes) {
    if (t.atPassEnd) {
      // The last step ended exactly on a pass end and showed it; move into the next pass
      // only when there is time for it.
      if (remaining <= 0 || passes >= kMaxPassesPerStep) break;
      t.atPassEnd = false;
      t.elapsed = 0;
    }
    double room = t.duration - t.elapsed;
    if (remaining + kEpsilon < room) {
      t.elapsed += remaining;
      t.totalElapsed += remaining;
      remaining = 0;
      shownFraction = t.elapsed / t.duration;
      break;
    }
    double used = std::max(room, 0.0);
    t.elapsed = t.duration;
    t.totalElapsed += used;
    remaining = remaining - used < kEpsilon ? 0 : remaining - used;
    ++t.completedLoops;
    t.atPassEnd = true;
    shownFraction = 1;
    if (!t.endless() && t.duration <= 0) t.completedLoops = t.loops;  // zero-length passes all end at once
    if (!t.endless() && t.completedLoops >= t.loops) {
      ended = true;
      break;
    }
    if (t.duration <= 0) break;  // an endless zero-length tween: one pass a step
  }
  if (shownFraction >= 0) Show(t, shownFraction);
  if (!t.alive()) return;

  if (!ended) {
    if (t.onUpdate) Invoke(t.onUpdate, Tween(t.weak_from_this()));
    return;
  }
  t.finishing = true;
  if (t.onUpdate) Invoke(t.onUpdate, Tween(t.weak_from_this()));
  t.finishing = false;
  if (!t.alive()) return;  // killed in its last update: no complete
  t.dead = true;
  t.completed = true;
  RunComplete(t, remaining);
}

void TweenManager::RunComplete(TweenState& t, double leftover) {
  if (!t.onComplete) return;
  CarryScope scope;
  double frame = m_Delta[int(t.timeMode)];
  scope.fraction = frame > 0 ? std::min(1.0, leftover / frame) : 0;
  scope.carry = m_Stepping && scope.fraction > 0;
  if (scope.carry && m_CarryDepth >= kMaxCarryDepth) {
    scope.carry = false;
    if (!m_WarnedDepth) {
      m_WarnedDepth = true;
      log::Warning("Tweens: more than {} tweens chained through complete callbacks in one frame; "
                   "the rest of the chain continues next frame",
                   kMaxCarryDepth);
    }
  }
  m_Scopes.push_back(&scope);
  // The callback may be the last owner of things it captured: keep it alive while it runs.
  auto keep = t.shared_from_this();
  Invoke(t.onComplete);
  m_Scopes.pop_back();
  if (!scope.carry) return;
  ++m_CarryDepth;
  for (auto& created : scope.created)
    if (created->alive()) Step(*created, scope.fraction * m_Delta[int(created->timeMode)]);
  --m_CarryDepth;
}

void TweenManager::Finish(TweenState& t, KillMode mode) {
  if (!t.alive()) {
    t.dead = true;
    return;
  }
  if (mode == KillMode::Stop || t.endless()) {
    t.dead = true;
    return;
  }
  if (t.finishing) return;  // inside its last update: it completes right after
  auto keep = t.shared_from_this();
  CarryScope noCarry;  // tweens made by a forced completion start on the next frame
  m_Scopes.push_back(&noCarry);
  struct Pop {
    std::vector<CarryScope*>& scopes;
    ~Pop() { scopes.pop_back(); }
  } pop{m_Scopes};

  if (!t.started) {
    t.started = true;
    t.delayDone = true;
    if (t.value) t.value->Capture(t.relative);
    if (t.onStart) {
      Invoke(t.onStart);
      if (!t.alive()) return;
    }
  }
  t.totalElapsed = t.duration * t.loops;
  t.completedLoops = t.loops;
  t.elapsed = t.duration;
  t.atPassEnd = true;
  Show(t, 1);
  if (!t.alive()) return;
  t.finishing = true;
  if (t.onUpdate) Invoke(t.onUpdate, Tween(t.weak_from_this()));
  t.finishing = false;
  if (!t.alive()) return;
  t.dead = true;
  t.completed = true;
  if (t.onComplete) Invoke(t.onComplete);
}

template <class Match>
int TweenManager::KillWhere(const Match& match, KillMode mode) {
  // The matching tweens first: complete callbacks may add tweens that this kill must
  // leave alone.
  std::vector<std::shared_ptr<TweenState>> hits;
  for (auto& t : m_Tweens)
    if (t->alive() && match(*t)) hits.push_back(t);
  for (auto& t : hits) Finish(*t, mode);
  return int(hits.size());
}

int TweenManager::Kill(const TweenId& id, KillMode mode) {
  if (id.empty()) return 0;
  return KillWhere([&](const TweenState& t) { return t.id == id; }, mode);
}

int TweenManager::Kill(const Object* target, KillMode mode) {
  if (!target) return 0;
  return KillWhere([&](const TweenState& t) { return t.hasTarget && t.target.get() == target; }, mode);
}

int TweenManager::KillAll(KillMode mode) {
  return KillWhere([](const TweenState&) { return true; }, mode);
}

bool TweenManager::IsTweening(const TweenId& id) const {
  if (id.empty()) return false;
  return std::any_of(m_Tweens.begin(), m_Tweens.end(), [&](auto& t) { return t->alive() && t->id == id; });
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(m_Tweens.begin(), m_Tweens.end(),
                     [&](auto& t) { return t->alive() && t->hasTarget && t->target.get() == target; });
}

int TweenManager::activeCount() const {
  return int(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](auto& t) { return t->alive(); }));
}

void TweenManager::Clear() {
  assert(!m_Stepping && "tweens cleared from inside a tween callback");
  for (auto& t : m_Tweens) t->dead = true;
  m_Tweens.clear();
  m_WarnedDepth = false;
}

}  // namespace engine
