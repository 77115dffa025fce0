// Signed-distance shapes in local drawing units: negative inside, positive outside.
// The canvas turns the distance into 1-pixel anti-aliased coverage. Shapes are small
// immutable trees built with the free functions below.
#pragma once

#include <memory>
#include <vector>

#include "tools/content_gen/geometry.h"

namespace content_gen {

class Shape {
 public:
  virtual ~Shape() = default;
  virtual float Distance(Vec p) const = 0;
  virtual Box Bounds() const = 0;
};

using ShapeRef = std::shared_ptr<const Shape>;

// Primitives
ShapeRef Circle(Vec center, float radius);
ShapeRef Ellipse(Vec center, float rx, float ry, float angle = 0);
ShapeRef RoundRect(Vec center, float halfW, float halfH, float radius, float angle = 0);
ShapeRef RectFromTo(float x0, float y0, float x1, float y1, float radius = 0);
ShapeRef Capsule(Vec a, Vec b, float radius);
ShapeRef TaperedCapsule(Vec a, Vec b, float radiusA, float radiusB);
ShapeRef Polygon(std::vector<Vec> points);
ShapeRef Star(Vec center, float outer, float inner, int points, float angle = -kPi / 2);
ShapeRef Heart(Vec center, float width);
ShapeRef Triangle(Vec a, Vec b, Vec c);
// Strokes with round caps
ShapeRef Polyline(std::vector<Vec> points, float width);
ShapeRef QuadCurve(Vec a, Vec control, Vec b, float width);
ShapeRef CubicCurve(Vec a, Vec c1, Vec c2, Vec b, float width);
// Arc from angle a0 to a1 (radians, clockwise on screen), stroked with round caps.
ShapeRef Arc(Vec center, float radius, float a0, float a1, float width);
// Pie wedge between two angles.
ShapeRef Wedge(Vec center, float radius, float a0, float a1);

// Combinations
ShapeRef Union(std::vector<ShapeRef> parts);
ShapeRef SmoothUnion(ShapeRef a, ShapeRef b, float k);
ShapeRef Subtract(ShapeRef from, ShapeRef cut);
ShapeRef Intersect(ShapeRef a, ShapeRef b);
ShapeRef Outline(ShapeRef shape, float width);   // a ring along the edge
ShapeRef Grow(ShapeRef shape, float by);         // rounds corners outward
ShapeRef Moved(ShapeRef shape, Vec by);
ShapeRef Turned(ShapeRef shape, float angle, Vec pivot);
ShapeRef Scaled(ShapeRef shape, float factor, Vec pivot);
ShapeRef MirroredX(ShapeRef shape, float axisX);  // shape plus its mirror image
ShapeRef FlippedX(ShapeRef shape, float axisX);   // only the mirror image

}  // namespace content_gen
