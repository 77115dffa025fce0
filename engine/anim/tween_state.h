// One tween's settings and progress, owned by the tween manager and seen through Tween
// handles. Internal to the tween library.
#pragma once

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_id.h"
#include "engine/anim/tween_value.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>

namespace engine {

struct TweenState : std::enable_shared_from_this<TweenState> {
  // ---- settings ----
  std::unique_ptr<TweenValue> value;  // none for a plain timer
  double duration = 0;
  double delay = 0;
  Ease ease = kDefaultEase;
  std::function<float(float)> curve;  // replaces `ease` when set
  int loops = 1;                      // -1: endless
  LoopType loopType = LoopType::Restart;
  TimeMode timeMode = TimeMode::Scaled;
  bool relative = false;
  TweenId id;
  Ref<const Object> target;
  bool hasTarget = false;
  std::function<void()> onStart;
  std::function<void(const Tween&)> onUpdate;
  std::function<void()> onComplete;

  // ---- progress ----
  int createdFrame = 0;  // a tween first steps in a later frame than the one it was made in
  double delayElapsed = 0;
  double elapsed = 0;       // in the current pass
  double totalElapsed = 0;  // over all passes
  int completedLoops = 0;
  bool delayDone = false;
  bool started = false;
  bool atPassEnd = false;   // a pass ended exactly on the last step; the next begins with the next one
  bool paused = false;
  bool dead = false;        // finished, killed or lost its target: removed at the end of the step
  bool finishing = false;   // inside its last update callback
  bool completed = false;   // reached its end

  bool endless() const { return loops < 0; }
  bool targetAlive() const { return !hasTarget || target.get() != nullptr; }
  bool alive() const { return !dead && targetAlive(); }
  // The pass now shown: the one just ended while waiting at a pass end.
  int passIndex() const { return atPassEnd ? completedLoops - 1 : completedLoops; }
  bool backwards() const { return loopType == LoopType::Yoyo && passIndex() % 2 == 1; }
  float Eased(float k) const { return curve ? curve(k) : EaseValue(ease, k); }
};

}  // namespace engine
