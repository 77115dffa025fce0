// A handle on a running tween: chainable settings, control and progress. The tween itself
// belongs to the tween manager; a handle outlives it safely (a finished or killed tween's
// handle reads as inactive and ignores further settings). Builders are in tweens.h.
#pragma once

#include "engine/anim/ease.h"
#include "engine/anim/tween_id.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
struct TweenState;

// Restart: every pass runs from the start value to the end value.
// Yoyo: odd passes run back from the end value to the start value (the ease played in reverse).
enum class LoopType { Restart, Yoyo };
// Stop leaves the value where it is and runs no callback; Complete jumps to the end value
// and runs the complete callback (an endless tween has no end: it just stops).
enum class KillMode { Stop, Complete };
// Scaled tweens follow Time::deltaTime (paused by a time scale of 0), unscaled ones
// Time::unscaledDeltaTime.
enum class TimeMode { Scaled, Unscaled };

class Tween {
 public:
  Tween() = default;  // no tween: inactive

  // True from creation until the tween completes, is killed or loses its target.
  // A paused or still delayed tween is active.
  bool isActive() const;
  bool operator==(const Tween& other) const;

  // ---- settings (chainable) ----
  // Seconds for one pass; negative reads as 0 (logged).
  Tween& SetDuration(float seconds);
  // Seconds before the first pass; counted once, not per loop.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // A curve of your own over 0..1; the tween lands on curve(1), so a curve that ends
  // elsewhere (a punch back to the start) is honoured.
  Tween& SetEase(std::function<float(float)> curve);
  // Number of passes: 1 (the default) plays once, -1 (any negative) loops without end.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(TweenId id);
  // The object the tween works on, held weakly: once it is destroyed the tween stops
  // silently (no further value, no callback). Builders on a Transform set it for you.
  Tween& SetTarget(const Object* target);
  Tween& SetTimeMode(TimeMode mode);
  // The end value is taken as an offset from the start value (ignored by path tweens).
  Tween& SetRelative();

  // ---- callbacks ----
  // Once, at the first step after the delay, after the start value was captured.
  Tween& OnStart(std::function<void()> callback);
  // After every step once the delay is over: once a frame while the tween runs.
  Tween& OnUpdate(std::function<void()> callback);
  // The same with the tween at hand, to read its progress (totalElapsed() ...).
  Tween& OnUpdate(std::function<void(const Tween&)> callback);
  // Once, at the very end, after the last value was applied; never for an endless tween.
  // A tween started here begins with what was left of the frame.
  Tween& OnComplete(std::function<void()> callback);

  // ---- control ----
  void Kill(KillMode mode = KillMode::Stop);
  void Complete() { Kill(KillMode::Complete); }
  void Pause();
  void Play();
  bool isPlaying() const;  // active and not paused

  // ---- progress ----
  // 0 (empty id, not backwards) for no tween, and once a finished or killed tween has
  // been dropped at the end of its frame.
  float duration() const;
  float delay() const;
  int loops() const;            // -1 for endless
  TweenId id() const;           // empty for no tween
  float elapsed() const;        // seconds into the current pass
  float elapsedFraction() const;  // elapsed() / duration(), 0..1 (time, not eased)
  float totalElapsed() const;   // seconds over every pass so far, delay not counted
  int completedLoops() const;   // passes finished so far
  bool isBackwards() const;     // in a backward pass of a yoyo

 private:
  friend class TweenManager;
  explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}
  std::shared_ptr<TweenState> Live() const;  // the state while the tween is active

  std::weak_ptr<TweenState> m_State;
};

}  // namespace engine
