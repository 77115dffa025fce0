// Gradient evaluation.
#include "tools/content_gen/paint.h"

namespace content_gen {

// Turns a point into a colour. The factories record a kind, its geometry and two or three colour
// stops; At reduces the point to a position t along the gradient, and Stops blends the
// neighbouring colours.
Paint::Paint(const Rgba& solid) : m_C0(solid) {}

Paint Paint::Linear(Vec from, const Rgba& c0, Vec to, const Rgba& c1) {
  Paint p;
  p.m_Kind = Kind::Linear;
  p.m_P0 = from;
  p.m_P1 = to;
  p.m_C0 = c0;
  p.m_C1 = c1;
  p.m_StopCount = 2;
  return p;
}

Paint Paint::Linear3(Vec from, const Rgba& c0, const Rgba& mid, Vec to, const Rgba& c1) {
  Paint p = Linear(from, c0, to, c1);
  p.m_C1 = mid;
  p.m_C2 = c1;
  p.m_StopCount = 3;
  return p;
}

Paint Paint::Radial(Vec center, float radius, const Rgba& inner, const Rgba& outer) {
  Paint p;
  p.m_Kind = Kind::Radial;
  p.m_P0 = center;
  p.m_Radius = radius;
  p.m_C0 = inner;
  p.m_C1 = outer;
  p.m_StopCount = 2;
  return p;
}

// With three stops the middle colour sits at t = 0.5, so t = 0.75 blends m_C1 and m_C2 equally.
// Clamping holds the end colours beyond the gradient.
Rgba Paint::Stops(float t) const {
  t = Clamp01(t);
  if (m_StopCount == 2) return Mix(m_C0, m_C1, t);
  return t < 0.5f ? Mix(m_C0, m_C1, t * 2) : Mix(m_C1, m_C2, t * 2 - 1);
}

Rgba Paint::At(Vec p) const {
  switch (m_Kind) {
    case Kind::Solid:
      return m_C0;
    case Kind::Linear: {
      Vec d = m_P1 - m_P0;
      float len2 = Dot(d, d);
      // Projects the point onto the line; coincident ends give t = 0 instead of a division by
      // zero.
      return Stops(len2 > 0 ? Dot(p - m_P0, d) / len2 : 0.0f);
    }
    case Kind::Radial:
      return Stops(Length(p - m_P0) / m_Radius);
  }
  return m_C0;
}

}  // namespace content_gen
