// A path of straight segments through a list of points, walked by length: the point at
// a fraction of the way. Path tweens move along one; game code may use it as well.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

// A closed path has one more segment, from the last point back to the first.
enum class PathShape { Open, Closed };

class TweenPath {
 public:
  TweenPath() = default;
  TweenPath(std::vector<Vec3> points, PathShape shape);

  // The point at `fraction` of the path's length: 0 is the first point, 1 the last (the
  // first again on a closed path), both exactly. Fractions past the ends (an overshooting
  // ease) run on along the end segments of an open path and wrap around a closed one.
  // An empty path answers the origin.
  Vec3 PointAt(float fraction) const;

  float length() const { return m_Length; }
  bool empty() const { return m_Points.empty(); }
  PathShape shape() const { return m_Shape; }
  const std::vector<Vec3>& points() const { return m_Points; }

 private:
  Vec3 PointAtDistance(double distance) const;
  Vec3 Corner(size_t i) const { return m_Points[i % m_Points.size()]; }

  std::vector<Vec3> m_Points;
  std::vector<double> m_Ends;  // distance along the path at the end of each segment
  PathShape m_Shape = PathShape::Open;
  float m_Length = 0;
};

}  // namespace engine
