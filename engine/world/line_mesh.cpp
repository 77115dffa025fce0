#include "engine/world/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Normalized(Vec2 v) {
  float l = v.Length();
  return l > 0 ? v / l : Vec2{};
}
Vec2 LeftOf(Vec2 d) { return {-d.y, d.x}; }

class Builder {
 public:
  Builder(LineMesh& out, const LineStyle& style) : m_Out(out), m_Style(style), m_Half(style.width * 0.5f) {}

  int Add(Vec2 p) {
    m_Out.positions.push_back(p);
    return int(m_Out.positions.size()) - 1;
  }
  void Triangle(int a, int b, int c) { m_Out.indices.insert(m_Out.indices.end(), {a, b, c}); }

  void Segment(Vec2 a, Vec2 b, float extendStart, float extendEnd) {
    Vec2 d = Normalized(b - a);
    Vec2 n = LeftOf(d) * m_Half;
    a = a - d * extendStart;
    b = b + d * extendEnd;
    // Split along the middle, so that a join's edge from the corner outwards is an edge
    // of the quad too: a corner point in the middle of an edge would let the rasteriser
    // leave a hairline gap there.
    int l0 = Add(a + n), c0 = Add(a), r0 = Add(a - n), r1 = Add(b - n), c1 = Add(b), l1 = Add(b + n);
    Triangle(l0, c0, c1);
    Triangle(l0, c1, l1);
    Triangle(c0, r0, r1);
    Triangle(c0, r1, c1);
  }

  // A fan around `c` from direction `from` turning by `angle` radians (positive = ccw).
  void Fan(Vec2 c, Vec2 from, float angle) {
    int steps = std::max(1, int(std::ceil(std::fabs(angle) / (mathf::Pi / float(std::max(1, m_Style.roundSegments))))));
    int centre = Add(c);
    int prev = Add(c + from * m_Half);
    for (int k = 1; k <= steps; ++k) {
      float t = angle * float(k) / float(steps);
      float cs = std::cos(t), sn = std::sin(t);
      Vec2 dir{from.x * cs - from.y * sn, from.x * sn + from.y * cs};
      int next = Add(c + dir * m_Half);
      Triangle(centre, prev, next);
      prev = next;
    }
  }

  // Closes the outer gap at `p` between a segment coming in along d0 and one leaving along d1.
  void Join(Vec2 p, Vec2 d0, Vec2 d1) {
    float cross = Cross(d0, d1), dot = Dot(d0, d1);
    if (std::fabs(cross) < 1e-6f && dot > 0) return;  // straight on
    float side = cross > 0 ? -1.0f : 1.0f;              // a left turn opens on the right
    Vec2 n0 = LeftOf(d0) * side, n1 = LeftOf(d1) * side;  // unit normals on the outer side
    if (m_Style.join == LineJoin::Round) {
      float angle = std::atan2(Cross(n0, n1), Dot(n0, n1));
      if (std::fabs(cross) < 1e-6f) angle = -mathf::Pi * side;  // a U-turn goes round the far end
      Fan(p, n0, angle);
      return;
    }
    int centre = Add(p), a = Add(p + n0 * m_Half), b = Add(p + n1 * m_Half);
    if (m_Style.join == LineJoin::Miter) {
      Vec2 m = Normalized(n0 + n1);
      float cosHalf = Dot(m, n0);
      if (cosHalf > 1e-4f && 1.0f / cosHalf <= m_Style.miterLimit) {
        int tip = Add(p + m * (m_Half / cosHalf));
        Triangle(centre, a, tip);
        Triangle(centre, tip, b);
        return;
      }
    }
    Triangle(centre, a, b);
  }

  void Cap(Vec2 p, Vec2 outward) {
    if (m_Style.cap != LineCap::Round) return;  // a square cap is the extended segment
    Fan(p, LeftOf(outward), -mathf::Pi);
  }

  float half() const { return m_Half; }

 private:
  LineMesh& m_Out;
  const LineStyle& m_Style;
  float m_Half;
};

}  // namespace

void BuildLineMesh(std::span<const Vec2> input, const LineStyle& style, LineMesh& out) {
  out.Clear();
  if (style.width <= 0 || input.empty()) return;
  float merge = style.width * 1e-3f;
  std::vector<Vec2> pts;
  pts.reserve(input.size());
  for (Vec2 p : input)
    if (pts.empty() || (p - pts.back()).Length() > merge) pts.push_back(p);
  bool loop = style.loop && pts.size() > 2;
  if (loop && (pts.back() - pts.front()).Length() <= merge) pts.pop_back();
  if (pts.size() < 3) loop = false;
  Builder b(out, style);

  if (pts.size() == 1) {  // a dot: what the caps make of it
    if (style.cap == LineCap::Round) b.Fan(pts[0], {1, 0}, 2 * mathf::Pi);
    else if (style.cap == LineCap::Square) b.Segment(pts[0] - Vec2(b.half(), 0), pts[0] + Vec2(b.half(), 0), 0, 0);
    return;
  }

  size_t n = pts.size();
  size_t segments = loop ? n : n - 1;
  bool square = style.cap == LineCap::Square && !loop;
  for (size_t i = 0; i < segments; ++i) {
    float extendStart = square && i == 0 ? b.half() : 0;
    float extendEnd = square && i + 1 == segments ? b.half() : 0;
    b.Segment(pts[i], pts[(i + 1) % n], extendStart, extendEnd);
  }
  auto dir = [&](size_t i) { return Normalized(pts[(i + 1) % n] - pts[i]); };
  for (size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) b.Join(pts[i], dir((i + n - 1) % n), dir(i));
  if (!loop) {
    b.Cap(pts[0], -dir(0));
    b.Cap(pts[n - 1], dir(n - 2));
  }
}

}  // namespace engine
