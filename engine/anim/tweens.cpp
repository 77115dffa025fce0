// The tween builders and the control calls over the run's tween manager.
#include "engine/anim/tweens.h"

#include "engine/anim/tween_manager.h"
#include "engine/anim/tween_value.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <cassert>

namespace engine::tweens {
namespace {

TweenManager& Manager() { return TweenManager::Instance(); }

// With asserts enabled a missing setter stops the program here; with NDEBUG it is logged and false
// sends the builder back with an empty Tween. The test matters before Add, because calling an
// empty std::function throws, and that would happen only at the first step.
template <class F>
bool HasSetter(const F& setter, const char* builder) {
  assert(setter && "a tween builder was given no setter");
  if (!setter) log::Error("Tweens: {} was given no setter; no tween started", builder);
  return bool(setter);
}

// Has to pass before a builder hands over its lambdas, which dereference the pointer later, when
// the tween steps.
bool HasTransform(const Transform* transform, const char* builder) {
  if (!transform) log::Error("Tweens: {} was given no transform; no tween started", builder);
  return transform != nullptr;
}

// Shared by the four path builders. They have already checked the setter or the transform, so only
// the points are looked at here; `builder` serves the log line alone.
Tween PathTween(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
                std::vector<engine::Vec3> points, float duration, PathShape shape, const char* builder) {
  if (points.empty()) log::Error("Tweens: {} was given no points; the tween only keeps time", builder);
  // With a getter, Capture would insert the value read as the sole point, and each step would then
  // write that value back over whatever else moves it. Without one the path stays empty and Apply
  // writes nothing. This has to be done before the points are moved out below.
  if (points.empty()) getter = nullptr;  // nothing to move along: leave the value alone
  return Manager().Add(MakePathValue(std::move(getter), std::move(points), shape, std::move(setter)), duration);
}

}  // namespace

// The nullopt start makes Capture read the getter at the first step, so changes made to the value
// during a delay are taken into account. A null getter is not refused: the tween then starts from
// 0.
Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  if (!HasSetter(setter, "Float")) return {};
  return Manager().Add(MakeFloatValue(std::move(getter), std::nullopt, to, std::move(setter)), duration);
}
// A given start takes the getter's place, so the current value is not read and the first write may
// jump to `from`.
Tween Float(std::function<void(float)> setter, float from, float to, float duration) {
  if (!HasSetter(setter, "Float")) return {};
  return Manager().Add(MakeFloatValue(nullptr, from, to, std::move(setter)), duration);
}

Tween Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
  if (!HasSetter(setter, "Int")) return {};
  return Manager().Add(MakeIntValue(std::move(getter), std::nullopt, to, std::move(setter)), duration);
}
// From 0 to 10, an eased fraction of 0.25 gives 2.5 and the setter receives 2. Steps that round to
// the same integer still call the setter.
Tween Int(std::function<void(int)> setter, int from, int to, float duration) {
  if (!HasSetter(setter, "Int")) return {};
  return Manager().Add(MakeIntValue(nullptr, from, to, std::move(setter)), duration);
}

// Channels are not clamped on an overshooting ease: 0.2 to 1 at an eased 1.1 hands the setter
// 1.08, so the setter has to cope with values outside the usual range.
Tween Color(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
            float duration) {
  if (!HasSetter(setter, "Color")) return {};
  return Manager().Add(MakeColorValue(std::move(getter), std::nullopt, to, std::move(setter)), duration);
}
Tween Color(std::function<void(engine::Color)> setter, engine::Color from, engine::Color to, float duration) {
  if (!HasSetter(setter, "Color")) return {};
  return Manager().Add(MakeColorValue(nullptr, from, to, std::move(setter)), duration);
}

Tween Vec2(std::function<engine::Vec2()> getter, std::function<void(engine::Vec2)> setter, engine::Vec2 to,
           float duration) {
  if (!HasSetter(setter, "Vec2")) return {};
  return Manager().Add(MakeVec2Value(std::move(getter), std::nullopt, to, std::move(setter)), duration);
}
Tween Vec2(std::function<void(engine::Vec2)> setter, engine::Vec2 from, engine::Vec2 to, float duration) {
  if (!HasSetter(setter, "Vec2")) return {};
  return Manager().Add(MakeVec2Value(nullptr, from, to, std::move(setter)), duration);
}

// Also the base of the position and scale builders below, which pass lambdas over a transform as
// getter and setter.
Tween Vec3(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter, engine::Vec3 to,
           float duration) {
  if (!HasSetter(setter, "Vec3")) return {};
  return Manager().Add(MakeVec3Value(std::move(getter), std::nullopt, to, std::move(setter)), duration);
}
Tween Vec3(std::function<void(engine::Vec3)> setter, engine::Vec3 from, engine::Vec3 to, float duration) {
  if (!HasSetter(setter, "Vec3")) return {};
  return Manager().Add(MakeVec3Value(nullptr, from, to, std::move(setter)), duration);
}

// Without a getter the first write jumps to the first point of the list. A single point has no
// segments, so it is written at every fraction.
Tween Path(std::function<void(engine::Vec3)> setter, std::vector<engine::Vec3> points, float duration,
           PathShape shape) {
  if (!HasSetter(setter, "Path")) return {};
  return PathTween(nullptr, std::move(setter), std::move(points), duration, shape, "Path");
}
// The value read at the first step becomes the first corner unless it equals the first point, so
// the added stretch counts in the path's length and takes its share of the duration.
Tween Path(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
           std::vector<engine::Vec3> points, float duration, PathShape shape) {
  if (!HasSetter(setter, "Path")) return {};
  return PathTween(std::move(getter), std::move(setter), std::move(points), duration, shape, "Path");
}

// A null value marks a plain timer: there is nothing to capture or write, while the delay, loops
// and callbacks belong to the tween's state and still apply.
Tween Wait(float seconds) { return Manager().Add(nullptr, seconds); }

// The transform builders capture the raw transform: it is also the target, and a tween
// stops before touching a destroyed target.
Tween LocalPosition(Transform* transform, engine::Vec3 to, float duration) {
  if (!HasTransform(transform, "LocalPosition")) return {};
  return Vec3([transform] { return transform->localPosition(); },
              [transform](engine::Vec3 v) { transform->SetLocalPosition(v); }, to, duration)
      .SetTarget(transform);
}

// Start and end are both world positions, the start being read at the first step. Each step writes
// a world position, so a parent that moves meanwhile doesn't shift the end point.
Tween Position(Transform* transform, engine::Vec3 to, float duration) {
  if (!HasTransform(transform, "Position")) return {};
  return Vec3([transform] { return transform->position(); },
              [transform](engine::Vec3 v) { transform->SetPosition(v); }, to, duration)
      .SetTarget(transform);
}

Tween LocalScale(Transform* transform, engine::Vec3 to, float duration) {
  if (!HasTransform(transform, "LocalScale")) return {};
  return Vec3([transform] { return transform->localScale(); },
              [transform](engine::Vec3 v) { transform->SetLocalScale(v); }, to, duration)
      .SetTarget(transform);
}

// The type is written engine::Vec3 because plain Vec3 names the builder function in this
// namespace. Each axis runs from its own start: scale (1,2,1) to 3 passes (2,2.5,2) at the halfway
// fraction. The null check is left to the overload called here.
Tween LocalScale(Transform* transform, float to, float duration) {
  return LocalScale(transform, engine::Vec3(to, to, to), duration);
}

// Interpolated as a plain float, so 350 to 10 passes 180 halfway and turns back through 340
// degrees rather than on through 20.
Tween LocalRotation(Transform* transform, float degrees, float duration) {
  if (!HasTransform(transform, "LocalRotation")) return {};
  return Float([transform] { return transform->localRotation(); },
               [transform](float d) { transform->SetLocalRotation(d); }, degrees, duration)
      .SetTarget(transform);
}

// The points are absolute local positions, not offsets from the transform. On a closed path the
// way back ends where the transform stood at the first step.
Tween LocalPath(Transform* transform, std::vector<engine::Vec3> points, float duration, PathShape shape) {
  if (!HasTransform(transform, "LocalPath")) return {};
  return PathTween([transform] { return transform->localPosition(); },
                   [transform](engine::Vec3 v) { transform->SetLocalPosition(v); }, std::move(points), duration,
                   shape, "LocalPath")
      .SetTarget(transform);
}

// Like LocalPath but read and written in world space, so the points have to be world positions
// too.
Tween Path(Transform* transform, std::vector<engine::Vec3> points, float duration, PathShape shape) {
  if (!HasTransform(transform, "Path")) return {};
  return PathTween([transform] { return transform->position(); },
                   [transform](engine::Vec3 v) { transform->SetPosition(v); }, std::move(points), duration, shape,
                   "Path")
      .SetTarget(transform);
}

// The control calls keep no state of their own: the id or target goes straight to the manager,
// which decides what matches, and its answer is returned unchanged.
int Kill(const TweenId& id, KillMode mode) { return Manager().Kill(id, mode); }
int Kill(const Object* target, KillMode mode) { return Manager().Kill(target, mode); }
int KillAll(KillMode mode) { return Manager().KillAll(mode); }
bool IsTweening(const TweenId& id) { return Manager().IsTweening(id); }
bool IsTweening(const Object* target) { return Manager().IsTweening(target); }
int ActiveCount() { return Manager().activeCount(); }

}  // namespace engine::tweens
