// Length-parametrised polyline for path tweens.
#include "engine/anim/tween_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
double Distance(Vec3 a, Vec3 b) {
  double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
Vec3 Mix(Vec3 a, Vec3 b, double t) {
  return {float(a.x + (double(b.x) - a.x) * t), float(a.y + (double(b.y) - a.y) * t),
          float(a.z + (double(b.z) - a.z) * t)};
}
}  // namespace

TweenPath::TweenPath(std::vector<Vec3> points, PathShape shape) : m_Points(std::move(points)), m_Shape(shape) {
  size_t segments = m_Points.size() < 2 ? 0 : m_Points.size() - (shape == PathShape::Closed ? 0 : 1);
  double total = 0;
  for (size_t i = 0; i < segments; ++i) {
    total += Distance(Corner(i), Corner(i + 1));
    m_Ends.push_back(total);
  }
  m_Length = float(total);
}

Vec3 TweenPath::PointAt(float fraction) const {
  if (m_Points.empty()) return {};
  if (m_Ends.empty() || m_Ends.back() <= 0) return m_Points.front();
  if (fraction == 0) return m_Points.front();
  if (fraction == 1) return m_Shape == PathShape::Closed ? m_Points.front() : m_Points.back();
  double f = fraction;
  if (m_Shape == PathShape::Closed) f -= std::floor(f);
  return PointAtDistance(f * m_Ends.back());
}

Vec3 TweenPath::PointAtDistance(double distance) const {
  // The segment whose end is the first at or past the distance; before the start and
  // past the end, the first and last segments are extended.
  size_t i = size_t(std::lower_bound(m_Ends.begin(), m_Ends.end(), distance) - m_Ends.begin());
  if (i >= m_Ends.size()) i = m_Ends.size() - 1;
  if (distance < 0) {
    i = 0;
    while (i + 1 < m_Ends.size() && m_Ends[i] <= 0) ++i;  // skip leading zero-length segments
  }
  double start = i == 0 ? 0 : m_Ends[i - 1];
  double length = m_Ends[i] - start;
  if (length <= 0) return Corner(i + 1);
  return Mix(Corner(i), Corner(i + 1), (distance - start) / length);
}

}  // namespace engine
