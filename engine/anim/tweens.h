// Tweens: values moved over time, stepped once a frame after routines and before
// LateUpdate. Start one with a builder below, chain its settings, keep the handle if you
// need it later.
//
//   // fade a group in over 0.225 s, then out again
//   engine::tweens::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 1, 0.225f)
//       .SetEase(engine::Ease::Linear)
//       .SetTarget(g)
//       .OnComplete([g] { engine::tweens::Float([g](float a) { g->SetAlpha(a); }, 1, 0, 0.225f)
//                             .SetEase(engine::Ease::Linear).SetTarget(g); });
//
//   // pop a button in; stop every tween of it later
//   engine::tweens::LocalScale(button->transform(), 1, 0.5f).SetEase(engine::Ease::OutBack);
//   engine::tweens::Kill(button->transform());
//
//   // swing along a closed path for ever, reading the time in the update callback
//   engine::tweens::LocalPath(arrow, points, 1.2f, engine::PathShape::Closed)
//       .SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo)
//       .OnUpdate([](const engine::Tween& t) { float e = t.totalElapsed(); ... });
//
// Rules of time:
// - A tween first steps in the frame after the one it was made in (a tween made between
//   frames, as tests do, steps in the next frame). Nothing is written before its first step.
// - The delay counts first; the start value is read (from the getter) at the first step
//   after the delay, which also runs OnStart and writes the start of the curve.
// - A step carries its leftover time: time past a pass end goes into the next pass, and a
//   tween started in a complete callback steps at once on what was left of the frame, so
//   chained tweens lose nothing.
// - The last step of every pass lands exactly on the end value (ease(1)); a yoyo's backward
//   pass lands exactly on the start value.
// - Default ease: OutQuad. Default loops: one pass. Time: scaled unless SetTimeMode(Unscaled).
// - A tween whose target (SetTarget; the Transform for the transform builders) is
//   destroyed stops silently. Tweens without a target run until they end or are killed.
// - Callbacks may start, kill or complete tweens (their own too) and destroy objects.
#pragma once

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_id.h"
#include "engine/anim/tween_path.h"
#include "engine/core/math.h"

#include <functional>
#include <vector>

namespace engine {

class Object;
class Transform;

namespace tweens {

// ---- values through setters ----
// From the getter's value at the start to `to`, or from `from` to `to`.
// (engine:: is spelled out below because the builders share their names with the types.)
Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween Float(std::function<void(float)> setter, float from, float to, float duration);
// Interpolated as reals and rounded to the nearest integer, halves to even (2.5 -> 2,
// 3.5 -> 4), like the usual RoundToInt of game engines.
Tween Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
Tween Int(std::function<void(int)> setter, int from, int to, float duration);
// Each channel (r, g, b, a) interpolated on its own.
Tween Color(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
            float duration);
Tween Color(std::function<void(engine::Color)> setter, engine::Color from, engine::Color to, float duration);
Tween Vec2(std::function<engine::Vec2()> getter, std::function<void(engine::Vec2)> setter, engine::Vec2 to,
           float duration);
Tween Vec2(std::function<void(engine::Vec2)> setter, engine::Vec2 from, engine::Vec2 to, float duration);
Tween Vec3(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter, engine::Vec3 to,
           float duration);
Tween Vec3(std::function<void(engine::Vec3)> setter, engine::Vec3 from, engine::Vec3 to, float duration);
// Along straight segments through `points`; the value is the point at the eased fraction
// of the path's length. With a getter the path starts at the value read at the start.
// An empty path is logged; the tween then only keeps time (its callbacks still run).
Tween Path(std::function<void(engine::Vec3)> setter, std::vector<engine::Vec3> points, float duration,
           PathShape shape = PathShape::Open);
Tween Path(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
           std::vector<engine::Vec3> points, float duration, PathShape shape = PathShape::Open);
// Changes nothing: a timer whose callbacks can die with a target (SetTarget).
Tween Wait(float seconds);

// ---- transforms (the tween's target is the transform; from its current value) ----
// A null transform is logged and gives no tween.
Tween LocalPosition(Transform* transform, engine::Vec3 to, float duration);
Tween Position(Transform* transform, engine::Vec3 to, float duration);  // world space
Tween LocalScale(Transform* transform, engine::Vec3 to, float duration);
Tween LocalScale(Transform* transform, float to, float duration);  // uniform
// Degrees about z, as plain numbers: 0 to 360 turns once (no shortest way round).
Tween LocalRotation(Transform* transform, float degrees, float duration);
// From the current local (world) position through `points`.
Tween LocalPath(Transform* transform, std::vector<engine::Vec3> points, float duration,
                PathShape shape = PathShape::Open);
Tween Path(Transform* transform, std::vector<engine::Vec3> points, float duration,
           PathShape shape = PathShape::Open);

// ---- control ----
// Kill by id, by target (tweens whose target is exactly that object) or all; returns how
// many tweens were stopped. KillMode::Complete jumps each to its end and runs its
// complete callback. A literal 0 reads as a null target: write TweenId(0) for the key 0.
int Kill(const TweenId& id, KillMode mode = KillMode::Stop);
int Kill(const Object* target, KillMode mode = KillMode::Stop);
int KillAll(KillMode mode = KillMode::Stop);
inline void Kill(Tween tween, KillMode mode = KillMode::Stop) { tween.Kill(mode); }
// Whether an active tween (running, delayed or paused) has this id / this target.
bool IsTweening(const TweenId& id);
bool IsTweening(const Object* target);
// Tweens still active.
int ActiveCount();

}  // namespace tweens
}  // namespace engine
