// What contact callbacks and queries report.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;
};

// Seen from the receiving object: `otherCollider` is its own, `collider` the one it touched.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the touched collider's body, if it has one
  Vec2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;
  GameObject* gameObject() const;    // the touched object
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float fraction = 0;  // along the cast, 0..1
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
