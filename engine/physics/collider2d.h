// Collision shapes. A collider joins the rigidbody on its object or a parent, or else a
// static body of its own. Sizes are in the transform's local units (scaled with it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

struct Collider2DDesc {
  bool isTrigger = false;
  Vec2 offset;
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
};

class Collider2D : public Component {
 public:
  bool isTrigger() const { return m_Desc.isTrigger; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return m_Desc.offset; }
  void SetOffset(Vec2 offset);
  float bounciness() const { return m_Desc.bounciness; }
  void SetBounciness(float b);
  float friction() const { return m_Desc.friction; }
  void SetFriction(float f);
  void SetDesc(const Collider2DDesc& desc);

  Rigidbody2D* attachedRigidbody() const;
  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- physics side ----
  // The shapes in the body's frame; `toBody` maps the collider's local space into it.
  virtual void BuildShapes(const Affine2D& toBody, float unitsPerMeter, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
  void MarkDirty();

 protected:
  Collider2DDesc m_Desc;

 private:
  friend class PhysicsBuilder;
  friend class Physics2D;
  b2Body* m_Body = nullptr;        // the body the fixtures hang on
  bool m_OwnsBody = false;         // a static body made for this collider alone
  Rigidbody2D* m_Rigidbody = nullptr;
  std::vector<b2Fixture*> m_Fixtures;
  bool m_Dirty = true;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : m_Radius(radius) {}
  float radius() const { return m_Radius; }
  void SetRadius(float radius);
  void BuildShapes(const Affine2D& toBody, float unitsPerMeter, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  float m_Radius;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}) : m_Size(size) {}
  Vec2 size() const { return m_Size; }
  void SetSize(Vec2 size);
  void BuildShapes(const Affine2D& toBody, float unitsPerMeter, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  Vec2 m_Size;
};

// A convex polygon of 3 to 8 points (counter-clockwise or clockwise).
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points = {}) : m_Points(std::move(points)) {}
  const std::vector<Vec2>& points() const { return m_Points; }
  void SetPoints(std::vector<Vec2> points);
  void BuildShapes(const Affine2D& toBody, float unitsPerMeter, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vec2> m_Points;
};

// An open chain of line segments (walls, a drawn line).
class EdgeCollider2D : public Collider2D {
 public:
  explicit EdgeCollider2D(std::vector<Vec2> points = {}) : m_Points(std::move(points)) {}
  const std::vector<Vec2>& points() const { return m_Points; }
  void SetPoints(std::vector<Vec2> points);
  void BuildShapes(const Affine2D& toBody, float unitsPerMeter, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vec2> m_Points;
};

}  // namespace engine
