// What a shape is filled with: a colour, or a linear or radial gradient of up to
// three stops, evaluated in the same local units as the shape.
#pragma once

#include "tools/content_gen/color.h"
#include "tools/content_gen/geometry.h"

namespace content_gen {

class Paint {
 public:
  Paint(const Rgba& solid);  // NOLINT: a colour is a paint
  static Paint Linear(Vec from, const Rgba& c0, Vec to, const Rgba& c1);
  static Paint Linear3(Vec from, const Rgba& c0, const Rgba& mid, Vec to, const Rgba& c1);
  static Paint Radial(Vec center, float radius, const Rgba& inner, const Rgba& outer);

  Rgba At(Vec p) const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint() = default;
  Rgba Stops(float t) const;

  Kind m_Kind = Kind::Solid;
  Rgba m_C0, m_C1, m_C2;
  int m_StopCount = 1;
  Vec m_P0, m_P1;
  float m_Radius = 1;
};

}  // namespace content_gen
