// Small 2D value types for the rasteriser: points, boxes and a similarity transform.
#pragma once

#include <algorithm>
#include <cmath>

namespace content_gen {

constexpr float kPi = 3.14159265358979f;

struct Vec {
  float x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline Vec operator*(float s, Vec a) { return {a.x * s, a.y * s}; }
inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec Rotate(Vec a, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec Lerp(Vec a, Vec b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Smoothstep(float e0, float e1, float v) {
  float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Point on a circle; angle 0 = right, growing clockwise on screen (y points down).
inline Vec Polar(Vec c, float r, float angle) { return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; }

struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  static Box Around(Vec c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
  Box Grown(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
  Box United(const Box& o) const {
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
  }
  Box Intersected(const Box& o) const {
    return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
  }
  void Include(Vec p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
};

// Maps local drawing units to pixels: pixel = offset + scale * rotate(local).
struct Transform {
  Vec offset{0, 0};
  float scale = 1;
  float angle = 0;

  Vec Apply(Vec p) const { return offset + Rotate(p, angle) * scale; }
  Vec Invert(Vec p) const { return Rotate((p - offset) * (1.0f / scale), -angle); }
  // This transform applied after `inner` (inner maps to this one's local units).
  Transform Then(const Transform& inner) const {
    return {Apply(inner.offset), scale * inner.scale, angle + inner.angle};
  }
};

}  // namespace content_gen
