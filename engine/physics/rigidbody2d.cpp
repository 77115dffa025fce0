/*
 * Passes a rigidbody's calls on to its Box2D body, converting between world units and meters and
 * between degrees and radians. The physics world makes and destroys that body as the component
 * registers and unregisters, so the methods cope with having none: velocities then read as zero,
 * and forces or velocities given are lost. The settings in the description outlast the body and
 * shape the next one.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

namespace engine {
namespace {
constexpr float kDegToRad = mathf::Pi / 180.0f;
}

void Rigidbody2D::OnEnable() { Physics2D::Register(this); }
void Rigidbody2D::OnDisable() { Physics2D::Unregister(this); }
void Rigidbody2D::OnDestroy() { Physics2D::Unregister(this); }

void Rigidbody2D::SetBodyType(BodyType type) {
  if (m_Desc.bodyType == type) return;
  // Stored before the rebuild, which reads it. The new body starts at rest, as velocity is not
  // carried over.
  m_Desc.bodyType = type;
  if (m_Body) {  // rebuilt with its colliders
    Physics2D::Unregister(this);
    Physics2D::Register(this);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_Desc.gravityScale = scale;
  // A kinematic body must keep zero gravity in Box2D, so there the value is only stored.
  if (m_Body && m_Desc.bodyType == BodyType::Dynamic) m_Body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const {
  if (!m_Body) return {};
  b2Vec2 v = m_Body->GetLinearVelocity();
  float upm = Physics2D::unitsPerMeter();
  return {v.x * upm, v.y * upm};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  float upm = Physics2D::unitsPerMeter();
  if (m_Body) m_Body->SetLinearVelocity({v.x / upm, v.y / upm});
}

float Rigidbody2D::angularVelocity() const { return m_Body ? m_Body->GetAngularVelocity() / kDegToRad : 0; }
void Rigidbody2D::SetAngularVelocity(float dps) {
  if (m_Body) m_Body->SetAngularVelocity(dps * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!m_Body) return;
  float upm = Physics2D::unitsPerMeter();
  b2Vec2 f{force.x / upm, force.y / upm};
  if (mode == ForceMode::Impulse) m_Body->ApplyLinearImpulseToCenter(f, true);
  else m_Body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!m_Body) return;
  if (mode == ForceMode::Impulse) m_Body->ApplyAngularImpulse(torque, true);
  else m_Body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  Transform* t = transform();
  // Transform and body move together: were only the body moved, the next sync would pull it back
  // to the transform.
  t->SetPosition({position.x, position.y, t->position().z});
  float upm = Physics2D::unitsPerMeter();
  if (m_Body) {
    m_Body->SetTransform({position.x / upm, position.y / upm}, m_Body->GetAngle());
    m_Body->SetAwake(true);
  }
}

void Rigidbody2D::MoveRotation(float degrees) {
  transform()->SetRotation(degrees);
  if (m_Body) {
    m_Body->SetTransform(m_Body->GetPosition(), degrees * kDegToRad);
    m_Body->SetAwake(true);
  }
}

bool Rigidbody2D::IsSleeping() const { return m_Body && !m_Body->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (m_Body) m_Body->SetAwake(true);
}

}  // namespace engine
