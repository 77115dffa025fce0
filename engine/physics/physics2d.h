// The 2D physics world on Box2D. Stepped in the engine's fixed steps: bodies that follow
// their transforms are synced, the world steps, dynamic bodies move their transforms, and
// contacts are told to every component of both objects (enter, stay, exit) — after the
// step, so callbacks may create and destroy bodies freely.
//
//   auto* ball = GameObject::Create("ball");
//   ball->AddComponent<Rigidbody2D>();
//   ball->AddComponent<CircleCollider2D>(0.3f);
//   RaycastHit2D hit = Physics2D::Linecast({0, 5}, {0, -5});
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collision2d.h"

#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2D {
 public:
  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
  // World units per physics meter. Box2D works best with bodies of 0.1 to 10 meters: a
  // scene that simulates in canvas pixels sets 100. Reset to 1 when a scene loads.
  static float unitsPerMeter();
  static void SetUnitsPerMeter(float units);

  // Queries see every collider where its transform is now, even between steps.
  // The first collider crossed from `start` to `end` (triggers included unless asked not).
  // Only colliders the segment enters count: one the segment starts inside is not
  // reported (a cast from inside a box to beyond a wall reports the wall).
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, bool includeTriggers = true);
  static Collider2D* OverlapPoint(Vec2 point);
  // Every collider containing the point (triggers included), in no particular order.
  static void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out);
  // Moves the bodies to their transforms now, as the next step would, so queries made
  // between steps see objects where they were just put.
  static void SyncTransforms();

  // ---- engine side ----
  static void Register(Rigidbody2D* body);
  static void Unregister(Rigidbody2D* body);
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
  static void Step(float seconds);
  static int bodyCount();
};

}  // namespace engine
