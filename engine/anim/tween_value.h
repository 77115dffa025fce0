// What a tween moves: a value read at the start and written on every step. One kind per
// value type (float, int, colour, vectors, a path); the tween manager only sees this.
// Internal to the tween library.
#pragma once

#include "engine/anim/tween_path.h"
#include "engine/core/math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start value (from the getter unless given) at the tween's first step.
  virtual void Capture(bool relative) = 0;
  // Writes the value at an eased fraction: 0 is the start value and 1 the end value,
  // both exactly; beyond 0..1 (overshooting eases) the value runs past them.
  virtual void Apply(float eased) = 0;
};

// `from` set: the start value; otherwise `getter` is read at the start.
std::unique_ptr<TweenValue> MakeFloatValue(std::function<float()> getter, std::optional<float> from, float to,
                                           std::function<void(float)> setter);
// Ints are interpolated as reals and rounded to the nearest integer, halves to even.
std::unique_ptr<TweenValue> MakeIntValue(std::function<int()> getter, std::optional<int> from, int to,
                                         std::function<void(int)> setter);
std::unique_ptr<TweenValue> MakeColorValue(std::function<Color()> getter, std::optional<Color> from, Color to,
                                           std::function<void(Color)> setter);
std::unique_ptr<TweenValue> MakeVec2Value(std::function<Vec2()> getter, std::optional<Vec2> from, Vec2 to,
                                          std::function<void(Vec2)> setter);
std::unique_ptr<TweenValue> MakeVec3Value(std::function<Vec3()> getter, std::optional<Vec3> from, Vec3 to,
                                          std::function<void(Vec3)> setter);
// With a getter the path starts at the value read then (when that is not the first point).
std::unique_ptr<TweenValue> MakePathValue(std::function<Vec3()> getter, std::vector<Vec3> points, PathShape shape,
                                          std::function<void(Vec3)> setter);

}  // namespace engine
