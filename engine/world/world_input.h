// Touches in the world. A press that lands on a collider (the topmost one under the finger,
// seen through the main camera) goes to the nearest object from the collider's upwards with
// a world pointer handler; that object then gets the drags and the release, wherever the
// finger goes. A press on a UI graphic that takes touches does not reach the world.
// Behaviours that want the finger anywhere ask by position instead:
//
//   struct Paddle : Behaviour, WorldPointerDownHandler, WorldPointerDragHandler {
//     void OnWorldPointerDown(const WorldPointerEvent& e) override { ... }
//     void OnWorldPointerDrag(const WorldPointerEvent& e) override { x += e.delta.x; }
//   };
//   if (Input::GetMouseButtonDown(0)) Vec2 p = WorldInput::PointerPosition();   // by position
//   Collider2D* under = WorldInput::ColliderAt(p);
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Collider2D;

struct WorldPointerEvent {
  Vec2 position;        // world units, through the main camera
  Vec2 delta;           // world units since the last event of this press
  Vec2 pressPosition;   // world point where the press began
  Vec2 screenPosition;  // game-area pixels from the bottom-left
  Ref<Collider2D> collider;  // the collider the press landed on (null once destroyed)
};

class WorldPointerDownHandler {
 public:
  virtual ~WorldPointerDownHandler() = default;
  virtual void OnWorldPointerDown(const WorldPointerEvent& event) = 0;
};
class WorldPointerDragHandler {
 public:
  virtual ~WorldPointerDragHandler() = default;
  virtual void OnWorldPointerDrag(const WorldPointerEvent& event) = 0;
};
class WorldPointerUpHandler {
 public:
  virtual ~WorldPointerUpHandler() = default;
  virtual void OnWorldPointerUp(const WorldPointerEvent& event) = 0;
};

class WorldInput {
 public:
  // The finger (or the last place it was) in the world of `camera` (the main one when
  // null); the screen point itself when there is no camera.
  static Vec2 PointerPosition(const Camera* camera = nullptr);
  // The topmost collider containing the world point: the one whose renderer (on its object
  // or a parent) draws in front, as the world layer orders them; null when none.
  static Collider2D* ColliderAt(Vec2 worldPoint);
  // Whether the press being held began on the UI (and so was kept from the world).
  static bool pressTakenByUi();

  // ---- engine side ----
  // The input-phase step that hands this frame's touch to the world handlers; added by
  // the first camera.
  static void EnsureSystem();
};

}  // namespace engine
