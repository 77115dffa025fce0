// Distance functions of the primitive shapes and their combinations.
#include "tools/content_gen/shape.h"

#include <cmath>
#include <limits>

namespace content_gen {
namespace {

// Describes shapes by signed distance: negative inside, zero on the outline, positive outside,
// together with a box that encloses them. Primitives work the distance out from their geometry,
// while combining shapes hold other shapes and merge or adjust the distances these return, so a
// picture element is a tree evaluated from its outermost shape inwards. The functions at the end
// build the objects, and no shape changes after construction, so one ShapeRef can serve in several
// combinations. Some distances are exact only near or on the outline, and Outline and Grow take
// them as they come.
float SegmentDistance(Vec p, Vec a, Vec b) {
  Vec pa = p - a, ba = b - a;
  float len2 = Dot(ba, ba);
  // The fraction along the segment is held between 0 and 1, so points beyond an end are measured
  // to that end. When both ends coincide, 0 avoids dividing by zero and the distance is to a.
  float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return Length(pa - ba * h);
}

class CircleShape final : public Shape {
 public:
  CircleShape(Vec c, float r) : m_C(c), m_R(r) {}
  float Distance(Vec p) const override { return Length(p - m_C) - m_R; }
  Box Bounds() const override { return Box::Around(m_C, m_R, m_R); }

 private:
  Vec m_C;
  float m_R;
};

class EllipseShape final : public Shape {
 public:
  EllipseShape(Vec c, float rx, float ry, float angle) : m_C(c), m_Rx(rx), m_Ry(ry), m_Angle(angle) {}
  float Distance(Vec p) const override {
    // Turning the point back by the shape's angle lets the rest treat the ellipse as upright.
    Vec q = Rotate(p - m_C, -m_Angle);
    // A cheap, edge-accurate approximation (exact where it matters: near the outline).
    float k0 = Length({q.x / m_Rx, q.y / m_Ry});
    // k0 is 1 on the outline, and dividing by k1 turns the ratio into a length. With radii 4 and 2
    // and a point at (6, 0), k0 is 1.5 and k1 is 0.375, giving 1.5 * 0.5 / 0.375 = 2.
    float k1 = Length({q.x / (m_Rx * m_Rx), q.y / (m_Ry * m_Ry)});
    // At the centre k1 is zero and can't be a divisor; the nearest outline there is the smaller
    // radius away.
    if (k1 < 1e-6f) return -std::min(m_Rx, m_Ry);
    return k0 * (k0 - 1.0f) / k1;
  }
  Box Bounds() const override {
    // The larger radius in both directions encloses the ellipse at any angle, at the price of a
    // loose box.
    float r = std::max(m_Rx, m_Ry);
    return Box::Around(m_C, r, r);
  }

 private:
  Vec m_C;
  float m_Rx, m_Ry, m_Angle;
};

class RoundRectShape final : public Shape {
 public:
  RoundRectShape(Vec c, float hw, float hh, float r, float angle) : m_C(c), m_Hw(hw), m_Hh(hh), m_R(r), m_Angle(angle) {
    // A radius above either half size would turn the inner rectangle inside out, so it is capped;
    // a large radius thus gives a pill or a circle.
    m_R = std::min({m_R, hw, hh});
  }
  float Distance(Vec p) const override {
    Vec q = Rotate(p - m_C, -m_Angle);
    // The absolute values fold all four corners into one. The distance is taken to a rectangle
    // smaller by the radius, which is then subtracted: half width 10, half height 6, radius 2 and
    // the point (13, 0) give qx = 5 and a result of 3.
    float qx = std::fabs(q.x) - m_Hw + m_R, qy = std::fabs(q.y) - m_Hh + m_R;
    float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    // The middle term counts only when the point is inside the inner rectangle, where the first
    // term is zero.
    return outside + std::min(std::max(qx, qy), 0.0f) - m_R;
  }
  Box Bounds() const override {
    // A turned rectangle is enclosed by its half diagonal: halves of 3 and 4 give 5 in each
    // direction.
    float r = m_Angle == 0 ? 0 : std::sqrt(m_Hw * m_Hw + m_Hh * m_Hh);
    return m_Angle == 0 ? Box::Around(m_C, m_Hw, m_Hh) : Box::Around(m_C, r, r);
  }

 private:
  Vec m_C;
  float m_Hw, m_Hh, m_R, m_Angle;
};

class TaperedCapsuleShape final : public Shape {
 public:
  TaperedCapsuleShape(Vec a, Vec b, float ra, float rb) : m_A(a), m_B(b), m_Ra(ra), m_Rb(rb) {}
  float Distance(Vec p) const override {
    Vec pa = p - m_A, ba = m_B - m_A;
    float len2 = Dot(ba, ba);
    float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
    // The radius is blended by the point's position along the axis. With equal radii this is an
    // exact capsule; with different ones it is an approximation.
    return Length(pa - ba * h) - (m_Ra + (m_Rb - m_Ra) * h);
  }
  Box Bounds() const override {
    return Box::Around(m_A, m_Ra, m_Ra).United(Box::Around(m_B, m_Rb, m_Rb));
  }

 private:
  Vec m_A, m_B;
  float m_Ra, m_Rb;
};

class PolygonShape final : public Shape {
 public:
  explicit PolygonShape(std::vector<Vec> pts) : m_Points(std::move(pts)) {
    // The box starts from the first point, so the origin isn't included by accident. This requires
    // at least one point.
    m_Box = {m_Points[0].x, m_Points[0].y, m_Points[0].x, m_Points[0].y};
    for (Vec p : m_Points) m_Box.Include(p);
  }
  float Distance(Vec p) const override {
    const size_t n = m_Points.size();
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is covered without repeating
    // the first point.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      Vec a = m_Points[i], b = m_Points[j];
      best = std::min(best, SegmentDistance(p, a, b));
      // Each edge crossed to the right of the point flips inside, so the winding direction doesn't
      // matter and doubly covered areas become holes. Comparing the two ends with the same strict
      // test counts a shared corner once and skips level edges, whose height would be a zero
      // divisor.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
  }
  Box Bounds() const override { return m_Box; }

 private:
  std::vector<Vec> m_Points;
  Box m_Box;
};

class PolylineShape final : public Shape {
 public:
  PolylineShape(std::vector<Vec> pts, float width) : m_Points(std::move(pts)), m_Half(width * 0.5f) {
    m_Box = {m_Points[0].x, m_Points[0].y, m_Points[0].x, m_Points[0].y};
    for (Vec p : m_Points) m_Box.Include(p);
    m_Box = m_Box.Grown(m_Half);
  }
  float Distance(Vec p) const override {
    // Starting from the first point makes a line of a single point a round dot. An empty list
    // isn't allowed.
    float best = Length(p - m_Points[0]);
    for (size_t i = 1; i < m_Points.size(); ++i) best = std::min(best, SegmentDistance(p, m_Points[i - 1], m_Points[i]));
    return best - m_Half;
  }
  Box Bounds() const override { return m_Box; }

 private:
  std::vector<Vec> m_Points;
  float m_Half;
  Box m_Box;
};

class ArcShape final : public Shape {
 public:
  ArcShape(Vec c, float r, float a0, float a1, float w) : m_C(c), m_R(r), m_A0(a0), m_Span(a1 - a0), m_Half(w * 0.5f) {
    // Reversed angles are swapped so that the span is never negative: from 2 to 1 becomes a start
    // of 1 and a span of 1.
    if (m_Span < 0) {
      m_A0 = a1;
      m_Span = -m_Span;
    }
  }
  float Distance(Vec p) const override {
    Vec d = p - m_C;
    float a = std::atan2(d.y, d.x) - m_A0;
    a = std::fmod(a, 2 * kPi);
    // The remainder keeps the sign of its input, so negative angles are moved into one positive
    // turn. For an arc starting at 1.15 pi, the direction -0.5 pi gives -1.65 pi and then 0.35 pi.
    if (a < 0) a += 2 * kPi;
    if (a <= m_Span) return std::fabs(Length(d) - m_R) - m_Half;
    // Outside the span the nearer end point decides, which gives the stroke round ends.
    float toStart = Length(p - Polar(m_C, m_R, m_A0));
    float toEnd = Length(p - Polar(m_C, m_R, m_A0 + m_Span));
    return std::min(toStart, toEnd) - m_Half;
  }
  Box Bounds() const override { return Box::Around(m_C, m_R + m_Half, m_R + m_Half); }

 private:
  Vec m_C;
  float m_R, m_A0, m_Span, m_Half;
};

class UnionShape final : public Shape {
 public:
  explicit UnionShape(std::vector<ShapeRef> parts) : m_Parts(std::move(parts)) {
    // At least one part is needed, because the box starts from the first.
    m_Box = m_Parts[0]->Bounds();
    for (const auto& s : m_Parts) m_Box = m_Box.United(s->Bounds());
  }
  float Distance(Vec p) const override {
    float d = std::numeric_limits<float>::max();
    // The smallest distance wins, so overlapping parts join without inner lines and an Outline of
    // the union follows only the joint contour.
    for (const auto& s : m_Parts) d = std::min(d, s->Distance(p));
    return d;
  }
  Box Bounds() const override { return m_Box; }

 private:
  std::vector<ShapeRef> m_Parts;
  Box m_Box;
};

class SmoothUnionShape final : public Shape {
 public:
  SmoothUnionShape(ShapeRef a, ShapeRef b, float k) : m_A(std::move(a)), m_B(std::move(b)), m_K(k) {}
  float Distance(Vec p) const override {
    float a = m_A->Distance(p), b = m_B->Distance(p);
    // h is 1 where a is nearer by k or more and 0 where b is; between them the two blend. Where
    // both distances are 1 and k is 4, the result is 1 - 4 / 4 = 0, so the outline bulges out to
    // fill the joint. k is a divisor and must be above zero.
    float h = Clamp01(0.5f + 0.5f * (b - a) / m_K);
    return b + (a - b) * h - m_K * h * (1 - h);
  }
  Box Bounds() const override { return m_A->Bounds().United(m_B->Bounds()).Grown(m_K); }

 private:
  ShapeRef m_A, m_B;
  float m_K;
};

class SubtractShape final : public Shape {
 public:
  SubtractShape(ShapeRef a, ShapeRef b) : m_A(std::move(a)), m_B(std::move(b)) {}
  // Negating the second distance swaps its inside and outside, leaving what is in a and not in b,
  // so the order of the arguments matters.
  float Distance(Vec p) const override { return std::max(m_A->Distance(p), -m_B->Distance(p)); }
  Box Bounds() const override { return m_A->Bounds(); }

 private:
  ShapeRef m_A, m_B;
};

class IntersectShape final : public Shape {
 public:
  IntersectShape(ShapeRef a, ShapeRef b) : m_A(std::move(a)), m_B(std::move(b)) {}
  float Distance(Vec p) const override { return std::max(m_A->Distance(p), m_B->Distance(p)); }
  Box Bounds() const override { return m_A->Bounds().Intersected(m_B->Bounds()); }

 private:
  ShapeRef m_A, m_B;
};

class OffsetShape final : public Shape {
 public:
  OffsetShape(ShapeRef s, float by, bool ring) : m_S(std::move(s)), m_By(by), m_Ring(ring) {}
  float Distance(Vec p) const override {
    float d = m_S->Distance(p);
    // The absolute value makes a band on both sides of the old outline: with m_By = 2 it reaches 2
    // inwards and 2 outwards.
    return m_Ring ? std::fabs(d) - m_By : d - m_By;
  }
  Box Bounds() const override { return m_S->Bounds().Grown(std::fabs(m_By)); }

 private:
  ShapeRef m_S;
  float m_By;
  bool m_Ring;
};

class TransformedShape final : public Shape {
 public:
  TransformedShape(ShapeRef s, Transform t) : m_S(std::move(s)), m_T(t) {}
  // The point is taken back into the inner shape's space, where lengths are unscaled. An inner
  // distance of 3 at scale 2 is therefore 6 outside. A negative scale would swap inside and
  // outside.
  float Distance(Vec p) const override { return m_S->Distance(m_T.Invert(p)) * m_T.scale; }
  Box Bounds() const override {
    Box b = m_S->Bounds();
    Vec corners[4] = {{b.minX, b.minY}, {b.maxX, b.minY}, {b.minX, b.maxY}, {b.maxX, b.maxY}};
    Vec first = m_T.Apply(corners[0]);
    Box out{first.x, first.y, first.x, first.y};
    // All four corners are needed because a turn can make any of them the outermost.
    for (Vec c : corners) out.Include(m_T.Apply(c));
    return out;
  }

 private:
  ShapeRef m_S;
  Transform m_T;
};

class MirrorShape final : public Shape {
 public:
  MirrorShape(ShapeRef s, float axis, bool keepOriginal) : m_S(std::move(s)), m_Axis(axis), m_Keep(keepOriginal) {}
  float Distance(Vec p) const override {
    // The point is mirrored in place of the shape: with the axis at 50, x = 70 is looked up at 30.
    Vec mirrored{2 * m_Axis - p.x, p.y};
    float d = m_S->Distance(mirrored);
    return m_Keep ? std::min(m_S->Distance(p), d) : d;
  }
  Box Bounds() const override {
    Box b = m_S->Bounds();
    // Mirroring swaps the left and right edges: around 50, a box from 10 to 30 becomes 70 to 90.
    Box flipped{2 * m_Axis - b.maxX, b.minY, 2 * m_Axis - b.minX, b.maxY};
    return m_Keep ? b.United(flipped) : flipped;
  }

 private:
  ShapeRef m_S;
  float m_Axis;
  bool m_Keep;
};

std::vector<Vec> SampleCubic(Vec a, Vec c1, Vec c2, Vec b, int steps) {
  std::vector<Vec> pts;
  // Both ends are included, so steps + 1 points come back; steps must be above zero.
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps, u = 1 - t;
    pts.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
  }
  return pts;
}

}  // namespace

ShapeRef Circle(Vec center, float radius) { return std::make_shared<CircleShape>(center, radius); }
ShapeRef Ellipse(Vec center, float rx, float ry, float angle) {
  return std::make_shared<EllipseShape>(center, rx, ry, angle);
}
ShapeRef RoundRect(Vec center, float halfW, float halfH, float radius, float angle) {
  return std::make_shared<RoundRectShape>(center, halfW, halfH, radius, angle);
}
ShapeRef RectFromTo(float x0, float y0, float x1, float y1, float radius) {
  // Absolute sizes let the two corners be given in any order.
  return RoundRect({(x0 + x1) / 2, (y0 + y1) / 2}, std::fabs(x1 - x0) / 2, std::fabs(y1 - y0) / 2, radius);
}
ShapeRef Capsule(Vec a, Vec b, float radius) { return std::make_shared<TaperedCapsuleShape>(a, b, radius, radius); }
ShapeRef TaperedCapsule(Vec a, Vec b, float ra, float rb) { return std::make_shared<TaperedCapsuleShape>(a, b, ra, rb); }
ShapeRef Polygon(std::vector<Vec> points) { return std::make_shared<PolygonShape>(std::move(points)); }
ShapeRef Triangle(Vec a, Vec b, Vec c) { return Polygon({a, b, c}); }

ShapeRef Star(Vec center, float outer, float inner, int points, float angle) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Even points lie on the outer radius and odd ones on the inner. A star of 5 has 10 points, 36
    // degrees apart.
    float r = (i % 2 == 0) ? outer : inner;
    pts.push_back(Polar(center, r, angle + kPi * i / points));
  }
  return Polygon(std::move(pts));
}

ShapeRef Heart(Vec center, float width) {
  // The classic parametric heart, 34 units wide before scaling, centred on its box.
  std::vector<Vec> pts;
  const float s = width / 34.0f;
  for (int i = 0; i < 72; ++i) {
    float t = 2 * kPi * i / 72;
    // The whole-number exponent keeps the sign of the sine, so t beyond pi gives the left half.
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    pts.push_back({center.x + x * s, center.y + (y + 2.5f) * s});
  }
  return Polygon(std::move(pts));
}

ShapeRef Polyline(std::vector<Vec> points, float width) {
  return std::make_shared<PolylineShape>(std::move(points), width);
}
ShapeRef QuadCurve(Vec a, Vec control, Vec b, float width) {
  // Control points two thirds of the way to the single control give a cubic that is exactly the
  // same curve as the quadratic.
  return Polyline(SampleCubic(a, Lerp(a, control, 2.0f / 3), Lerp(b, control, 2.0f / 3), b, 24), width);
}
ShapeRef CubicCurve(Vec a, Vec c1, Vec c2, Vec b, float width) { return Polyline(SampleCubic(a, c1, c2, b, 32), width); }
ShapeRef Arc(Vec center, float radius, float a0, float a1, float width) {
  return std::make_shared<ArcShape>(center, radius, a0, a1, width);
}
ShapeRef Wedge(Vec center, float radius, float a0, float a1) {
  std::vector<Vec> pts{center};
  const int steps = 32;
  // The rim points follow the centre in the list, and the polygon's closing edge leads back to it.
  for (int i = 0; i <= steps; ++i) pts.push_back(Polar(center, radius, a0 + (a1 - a0) * i / steps));
  return Polygon(std::move(pts));
}

ShapeRef Union(std::vector<ShapeRef> parts) { return std::make_shared<UnionShape>(std::move(parts)); }
ShapeRef SmoothUnion(ShapeRef a, ShapeRef b, float k) { return std::make_shared<SmoothUnionShape>(a, b, k); }
ShapeRef Subtract(ShapeRef from, ShapeRef cut) { return std::make_shared<SubtractShape>(from, cut); }
ShapeRef Intersect(ShapeRef a, ShapeRef b) { return std::make_shared<IntersectShape>(a, b); }
ShapeRef Outline(ShapeRef shape, float width) { return std::make_shared<OffsetShape>(shape, width * 0.5f, true); }
ShapeRef Grow(ShapeRef shape, float by) { return std::make_shared<OffsetShape>(shape, by, false); }
ShapeRef Moved(ShapeRef shape, Vec by) { return std::make_shared<TransformedShape>(shape, Transform{by, 1, 0}); }
ShapeRef Turned(ShapeRef shape, float angle, Vec pivot) {
  // The shift cancels what the turn does to the pivot, so that point stays where it was.
  return std::make_shared<TransformedShape>(shape, Transform{pivot - Rotate(pivot, angle), 1, angle});
}
ShapeRef Scaled(ShapeRef shape, float factor, Vec pivot) {
  // With a pivot at 10 and a factor of 2 the shift is -10, and 10 * 2 - 10 is 10 again.
  return std::make_shared<TransformedShape>(shape, Transform{pivot - pivot * factor, factor, 0});
}
ShapeRef MirroredX(ShapeRef shape, float axisX) { return std::make_shared<MirrorShape>(shape, axisX, true); }
ShapeRef FlippedX(ShapeRef shape, float axisX) { return std::make_shared<MirrorShape>(shape, axisX, false); }

}  // namespace content_gen
