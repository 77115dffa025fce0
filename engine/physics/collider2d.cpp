/*
 * Applies collider settings and turns each collider's geometry into Box2D shapes. The setters
 * store their value and end in MarkDirty, which registers an active collider with Physics2D again.
 * The BuildShapes overrides add the offset in local space, map points through `toBody` and divide
 * by units per meter, because Box2D works in meters. Geometry that is too degenerate adds no shape
 * to `out`.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

void Collider2D::OnEnable() { Physics2D::Register(this); }
void Collider2D::OnDisable() { Physics2D::Unregister(this); }
void Collider2D::OnDestroy() { Physics2D::Unregister(this); }

void Collider2D::MarkDirty() {
  // An inactive collider only keeps the flag; OnEnable registers it later.
  m_Dirty = true;
  // Rebuilt at once so queries in the same frame see the change.
  if (isActiveAndEnabled()) Physics2D::Register(this);
}

void Collider2D::SetTrigger(bool trigger) {
  m_Desc.isTrigger = trigger;
  MarkDirty();
}
void Collider2D::SetOffset(Vec2 offset) {
  m_Desc.offset = offset;
  MarkDirty();
}
void Collider2D::SetBounciness(float b) {
  m_Desc.bounciness = b;
  MarkDirty();
}
void Collider2D::SetFriction(float f) {
  m_Desc.friction = f;
  MarkDirty();
}
void Collider2D::SetDesc(const Collider2DDesc& desc) {
  // Replaces all shared settings with a single rebuild, where separate setters would cause one
  // each.
  m_Desc = desc;
  MarkDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  float upm = Physics2D::unitsPerMeter();
  // Fixtures are in meters: at 100 units per meter, x = 250 is tested as 2.5. A collider without
  // fixtures contains no point, and neither does an edge, which has no inside.
  b2Vec2 p{worldPoint.x / upm, worldPoint.y / upm};
  for (b2Fixture* f : m_Fixtures)
    if (f->TestPoint(p)) return true;
  return false;
}

namespace {

b2Vec2 toMeters(const Affine2D& toBody, Vec2 local, float upm) {
  Vec2 p = toBody.Apply(local);
  return {p.x / upm, p.y / upm};
}

// Box2D wants convex polygons of at most 8 distinct points with some area.
bool validPolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    // Shoelace sum, twice the signed area: a 1 by 1 square gives 2. The sign depends on the
    // winding, so the test below takes the absolute value and accepts mirrored shapes too.
    area += a.x * b.y - b.x * a.y;
  }
  return std::fabs(area) > 1e-8f;
}

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  m_Radius = radius;
  MarkDirty();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, float upm, std::vector<std::unique_ptr<b2Shape>>& out) const {
  auto shape = std::make_unique<b2CircleShape>();
  Vec2 s = toBody.Scale();
  shape->m_p = toMeters(toBody, m_Desc.offset, upm);
  // A circle cannot become an ellipse, so the larger scale wins: radius 50 at scale (2, 1) and 100
  // units per meter gives 1 m. The lower bound keeps a zero radius from making an empty shape.
  shape->m_radius = std::max(1e-4f, m_Radius * std::max(s.x, s.y) / upm);
  out.push_back(std::move(shape));
}

void BoxCollider2D::SetSize(Vec2 size) {
  m_Size = size;
  MarkDirty();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, float upm, std::vector<std::unique_ptr<b2Shape>>& out) const {
  Vec2 h = m_Size * 0.5f;
  Vec2 o = m_Desc.offset;
  // Each corner is transformed on its own, so rotation and uneven scale carry over into the
  // polygon.
  std::vector<b2Vec2> corners = {toMeters(toBody, {o.x - h.x, o.y - h.y}, upm), toMeters(toBody, {o.x + h.x, o.y - h.y}, upm),
                                 toMeters(toBody, {o.x + h.x, o.y + h.y}, upm), toMeters(toBody, {o.x - h.x, o.y + h.y}, upm)};
  if (!validPolygon(corners)) {
    log::Warning("Box collider on '{}' has no area; it collides with nothing", name());
    return;
  }
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(corners.data(), int(corners.size()));
  out.push_back(std::move(shape));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  m_Points = std::move(points);
  MarkDirty();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, float upm, std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<b2Vec2> points;
  for (Vec2 p : m_Points) points.push_back(toMeters(toBody, p + m_Desc.offset, upm));
  if (!validPolygon(points)) {
    log::Warning("Polygon collider on '{}' needs 3 to {} points with some area", name(), b2_maxPolygonVertices);
    return;
  }
  auto shape = std::make_unique<b2PolygonShape>();
  // Set builds the convex hull of the points, so a concave outline collides as if its hollows were
  // filled.
  shape->Set(points.data(), int(points.size()));
  out.push_back(std::move(shape));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  m_Points = std::move(points);
  MarkDirty();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, float upm, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // Written as i + 1 because size() - 1 would wrap around on an empty list. Four points give three
  // segments; the chain is not closed, and fewer than two points give none.
  for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
    b2Vec2 a = toMeters(toBody, m_Points[i] + m_Desc.offset, upm);
    b2Vec2 b = toMeters(toBody, m_Points[i + 1] + m_Desc.offset, upm);
    // The distance is squared, so this skips segments shorter than 1e-5 m, such as those between
    // repeated points.
    if (b2DistanceSquared(a, b) < 1e-10f) continue;
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(a, b);
    out.push_back(std::move(shape));
  }
}

}  // namespace engine
