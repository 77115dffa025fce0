// A physics body. Dynamic bodies move their transform after each physics step; kinematic
// ones follow their transform (moved by code or tweens) and still report contacts with
// static colliders; static ones never move by themselves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

struct Rigidbody2DDesc {
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  bool bullet = false;  // continuous collision for fast small bodies
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(const Rigidbody2DDesc& desc) : m_Desc(desc) {}

  BodyType bodyType() const { return m_Desc.bodyType; }
  void SetBodyType(BodyType type);
  float gravityScale() const { return m_Desc.gravityScale; }
  void SetGravityScale(float scale);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // Teleports the body (and its transform) to a world position / rotation.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- physics side ----
  b2Body* body() const { return m_Body; }

 private:
  friend class PhysicsBuilder;
  friend class Physics2D;
  Rigidbody2DDesc m_Desc;
  b2Body* m_Body = nullptr;
};

}  // namespace engine
