// How a keyframe eases into the next one: linear, stepped (hold until the next key) or a
// cubic bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) in normalised time and value,
// the same form as CSS's cubic-bezier().
#pragma once

namespace engine {

struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  static Curve Linear() { return {}; }
  static Curve Stepped() { return {Kind::Stepped}; }
  // The control points' x are clamped to 0..1 so time never runs backwards.
  static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

  // Progress 0..1 between two keys → the share of the value change (may overshoot for
  // bezier curves whose cy leaves 0..1).
  float Apply(float t) const;
};

}  // namespace engine
