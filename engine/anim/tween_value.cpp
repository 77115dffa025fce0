// The value kinds behind the tween builders.
#include "engine/anim/tween_value.h"

#include <climits>
#include <cmath>

namespace engine {
namespace {

// Interpolation that is exact at both ends, so a last step lands on the end value.
float Mix(float a, float b, float k) { return k == 1 ? b : k == 0 ? a : a + (b - a) * k; }
Vec2 Mix(Vec2 a, Vec2 b, float k) { return {Mix(a.x, b.x, k), Mix(a.y, b.y, k)}; }
Vec3 Mix(Vec3 a, Vec3 b, float k) { return {Mix(a.x, b.x, k), Mix(a.y, b.y, k), Mix(a.z, b.z, k)}; }
Color Mix(Color a, Color b, float k) { return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)}; }
int Mix(int a, int b, float k) {
  if (k == 1) return b;
  if (k == 0) return a;
  double v = std::nearbyint(a + (double(b) - a) * k);  // default rounding: halves to even
  return v >= double(INT_MAX) ? INT_MAX : v <= double(INT_MIN) ? INT_MIN : int(v);
}

float Offset(float a, float b) { return a + b; }
// Summed in 64 bits and clamped to the int range, since signed int overflow is undefined: INT_MAX
// offset by 1 stays INT_MAX.
int Offset(int a, int b) {
  long long sum = (long long)a + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum);
}
Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A straight run between two values. Capture has to come before the first Apply: until then the
// start may be a placeholder and a relative end is still an offset.
template <class T>
class LerpValue final : public TweenValue {
 public:
  LerpValue(std::function<T()> getter, std::optional<T> from, T to, std::function<void(T)> setter)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_From(from.value_or(T{})), m_To(to),
        m_HasFrom(from.has_value()) {}

  // Settles both ends, start first, because a relative end is added to it: start 3 with a relative
  // 2 ends at 5. A second call would add the start again. With neither a given start nor a getter,
  // the start stays T{}.
  void Capture(bool relative) override {
    if (!m_HasFrom && m_Getter) m_From = m_Getter();
    if (relative) m_To = Offset(m_From, m_To);
  }
  void Apply(float eased) override { m_Setter(Mix(m_From, m_To, eased)); }

 private:
  std::function<T()> m_Getter;
  std::function<void(T)> m_Setter;
  T m_From;
  // The target as given; after a relative Capture, the absolute end value.
  T m_To;
  bool m_HasFrom;
};

template <class T>
std::unique_ptr<TweenValue> MakeLerp(std::function<T()> getter, std::optional<T> from, T to,
                                     std::function<void(T)> setter) {
  return std::make_unique<LerpValue<T>>(std::move(getter), from, to, std::move(setter));
}

// A run along a TweenPath, which can be built only in Capture because the getter's value may
// become its first corner.
class PathValue final : public TweenValue {
 public:
  PathValue(std::function<Vec3()> getter, std::vector<Vec3> points, PathShape shape, std::function<void(Vec3)> setter)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Points(std::move(points)), m_Shape(shape) {}

  // The relative flag is ignored: points are taken as absolute. Reading (0,0,0) before points
  // (1,0,0) and (3,0,0) gives a path of length 3, so fraction 0.5 lands on (1.5,0,0).
  void Capture(bool) override {
    if (m_Getter) {
      Vec3 start = m_Getter();
      // A start equal to the first point is not added again, which would make a zero-length first
      // segment. On a closed path an added start is also the corner the last segment returns to.
      if (m_Points.empty() || !(m_Points.front() == start)) m_Points.insert(m_Points.begin(), start);
    }
    // The points move into the path, so m_Points is spent and Capture can't be repeated.
    m_Path = TweenPath(std::move(m_Points), m_Shape);
  }
  void Apply(float eased) override {
    // With no points PointAt would answer the origin, so the setter is skipped and the moved value
    // stays as it is.
    if (!m_Path.empty()) m_Setter(m_Path.PointAt(eased));
  }

 private:
  std::function<Vec3()> m_Getter;
  std::function<void(Vec3)> m_Setter;
  std::vector<Vec3> m_Points;
  PathShape m_Shape;
  TweenPath m_Path;
};

}  // namespace

std::unique_ptr<TweenValue> MakeFloatValue(std::function<float()> getter, std::optional<float> from, float to,
                                           std::function<void(float)> setter) {
  return MakeLerp<float>(std::move(getter), from, to, std::move(setter));
}
std::unique_ptr<TweenValue> MakeIntValue(std::function<int()> getter, std::optional<int> from, int to,
                                         std::function<void(int)> setter) {
  return MakeLerp<int>(std::move(getter), from, to, std::move(setter));
}
std::unique_ptr<TweenValue> MakeColorValue(std::function<Color()> getter, std::optional<Color> from, Color to,
                                           std::function<void(Color)> setter) {
  return MakeLerp<Color>(std::move(getter), from, to, std::move(setter));
}
std::unique_ptr<TweenValue> MakeVec2Value(std::function<Vec2()> getter, std::optional<Vec2> from, Vec2 to,
                                          std::function<void(Vec2)> setter) {
  return MakeLerp<Vec2>(std::move(getter), from, to, std::move(setter));
}
std::unique_ptr<TweenValue> MakeVec3Value(std::function<Vec3()> getter, std::optional<Vec3> from, Vec3 to,
                                          std::function<void(Vec3)> setter) {
  return MakeLerp<Vec3>(std::move(getter), from, to, std::move(setter));
}
std::unique_ptr<TweenValue> MakePathValue(std::function<Vec3()> getter, std::vector<Vec3> points, PathShape shape,
                                          std::function<void(Vec3)> setter) {
  return std::make_unique<PathValue>(std::move(getter), std::move(points), shape, std::move(setter));
}

}  // namespace engine
