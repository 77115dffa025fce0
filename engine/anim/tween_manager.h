// The one tween manager of the run: owns every tween and steps them once a frame in the
// engine's tween phase (after routines, before LateUpdate). Game code uses tweens.h; this
// is the engine side (and what benchmarks drive directly).
#pragma once

#include "engine/anim/tween.h"
#include "engine/anim/tween_id.h"

#include <memory>
#include <vector>

namespace engine {

class TweenValue;

class TweenManager {
 public:
  // The first call registers the manager's frame and shutdown systems with the engine.
  static TweenManager& Instance();

  // A new tween of `duration` seconds moving `value` (none: a plain timer).
  Tween Add(std::unique_ptr<TweenValue> value, float duration);

  // One frame: scaled tweens advance by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
  // Tweens made during frame `frame` (or later) wait for the next one, except those made in
  // a complete callback here, which run at once on what was left of the frame.
  void Advance(double deltaTime, double unscaledDeltaTime, int frame);

  int Kill(const TweenId& id, KillMode mode);
  int Kill(const Object* target, KillMode mode);
  int KillAll(KillMode mode);
  bool IsTweening(const TweenId& id) const;
  bool IsTweening(const Object* target) const;
  int activeCount() const;
  // Drops every tween without a callback (the end of a run).
  void Clear();

  // For Tween handles: stop or complete one tween.
  void Finish(TweenState& state, KillMode mode);

 private:
  TweenManager();
  struct CarryScope;

  void Step(TweenState& state, double dt);
  void Show(TweenState& state, double fraction);  // writes the value at a fraction of the current pass
  void RunComplete(TweenState& state, double leftover);
  template <class Match>
  int KillWhere(const Match& match, KillMode mode);

  std::vector<std::shared_ptr<TweenState>> m_Tweens;
  std::vector<CarryScope*> m_Scopes;  // innermost last
  double m_Delta[2] = {0, 0};         // by TimeMode
  bool m_Stepping = false;
  int m_CarryDepth = 0;
  bool m_WarnedDepth = false;
};

}  // namespace engine
