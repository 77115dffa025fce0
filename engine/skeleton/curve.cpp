#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
  return {Kind::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

namespace {

// One coordinate of the curve at parameter s.
float BezierAt(float s, float c1, float c2) {
  float u = 1 - s;
  return 3 * u * u * s * c1 + 3 * u * s * s * c2 + s * s * s;
}

float BezierSlope(float s, float c1, float c2) {
  float u = 1 - s;
  return 3 * u * u * c1 + 6 * u * s * (c2 - c1) + 3 * s * s * (1 - c2);
}

}  // namespace

float Curve::Apply(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (kind) {
    case Kind::Linear: return t;
    case Kind::Stepped: return 0;
    case Kind::Bezier: break;
  }
  // x(s) is monotonic (its control x lie in 0..1): Newton steps from a linear guess, with
  // bisection when a step would leave the bracket.
  float lo = 0, hi = 1, s = t;
  for (int i = 0; i < 12; ++i) {
    float x = BezierAt(s, cx1, cx2) - t;
    if (std::fabs(x) < 1e-6f) break;
    if (x > 0) hi = s;
    else lo = s;
    float slope = BezierSlope(s, cx1, cx2);
    float next = slope > 1e-6f ? s - x / slope : -1;
    s = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
  }
  return BezierAt(s, cy1, cy2);
}

}  // namespace engine
