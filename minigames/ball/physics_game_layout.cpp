/*
 * Checks a level preset, then turns it into drawn and solid game objects. PhysicsGameLevelProblem
 * comes first, because the builders repeat none of its tests. BuildPhysicsGameLayout then hangs
 * walls, paddles and balls under one inactive root, taking sprites and colours from the shared
 * look. BuildPhysicsGameWall also works alone, which is how the scene makes the jar's funnel with
 * no parent.
 */
#include "minigames/ball/physics_game_layout.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/ball/physics_ball.h"
#include "minigames/ball/physics_handler.h"

#include <cmath>

namespace chatgame {

namespace {

using engine::Vec2;

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Degrees per radian: atan2 gives radians, SetRotation takes degrees.
constexpr float kRadToDeg = 57.29578f;

// Balls knock and roll a little, never bounce like rubber.
engine::Collider2DDesc surface(float friction, float bounciness) {
  engine::Collider2DDesc desc;
  desc.friction = friction;
  desc.bounciness = bounciness;
  return desc;
}
const engine::Collider2DDesc kBallCollider = surface(0.2f, 0.25f);
const engine::Collider2DDesc kSolid = surface(0.1f, 0.1f);
// The ball falls with 1.6 times the world's gravity, and fixedRotation keeps its child pictures
// upright when it is knocked.
constexpr engine::Rigidbody2DDesc kBallBody{.gravityScale = 1.6f, .linearDamping = 0.1f, .fixedRotation = true};

// The collider takes its size from the sprite, so look.paddle must be filled in beforehand. A
// picture of another width also changes how far the paddle must slide to open its pen.
engine::GameObject* paddle(const PhysicsGamePaddle& spec, const PhysicsGameLook& look, engine::Transform* parent) {
  auto* object = engine::GameObject::Create("Paddle", parent);
  object->transform()->SetPosition({spec.position.x, spec.position.y, 0});
  object->AddComponent<PhysicsHandler>();
  auto* picture = engine::GameObject::Create("Picture", object->transform());
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>(look.paddle);
  renderer->SetSortingOrder(kBallPaddleOrder);
  // Solid where it is drawn: the picture is the bar, centred on the paddle.
  object->AddComponent<engine::BoxCollider2D>(renderer->size())->SetDesc(kSolid);
  return object;
}

// Body, collider and PhysicsBall sit on the ball itself, with the pictures as children, so
// whatever moves the body carries them along.
engine::GameObject* ball(const PhysicsGameBall& spec, const PhysicsGameLook& look, engine::Transform* parent) {
  auto* object = engine::GameObject::Create("Ball", parent);
  object->transform()->SetPosition({spec.position.x, spec.position.y, 0});
  engine::SpriteRenderer* glow = nullptr;
  // The glow is optional: without its sprite no child is made and glowSr stays null.
  if (look.glow) {
    glow = engine::GameObject::Create("Glow", object->transform())->AddComponent<engine::SpriteRenderer>(look.glow);
    glow->SetSortingOrder(kBallGlowOrder);
  }
  auto* renderer = engine::GameObject::Create("Picture", object->transform())->AddComponent<engine::SpriteRenderer>(look.ball);
  renderer->SetSortingOrder(kBallOrder);
  object->AddComponent<engine::Rigidbody2D>(kBallBody);
  object->AddComponent<engine::CircleCollider2D>(kBallRadius)->SetDesc(kBallCollider);
  auto* behaviour = object->AddComponent<PhysicsBall>();
  behaviour->isGray = spec.isGray;
  behaviour->ballSr = renderer;
  behaviour->glowSr = glow;
  behaviour->colors = look.colors;
  behaviour->gray = look.gray;
  return object;
}

}  // namespace

// Returns the first problem met, so a level with several faults names only one. Having no walls or
// no paddles is not a problem here.
std::string PhysicsGameLevelProblem(const PhysicsGameLevel& level, float checkLineY) {
  if (level.balls.empty()) return "it has no balls";
  for (size_t i = 0; i < level.walls.size(); ++i) {
    const auto& points = level.walls[i].points;
    if (points.size() < 2) return "wall " + std::to_string(i) + " has fewer than two points";
    for (size_t k = 0; k < points.size(); ++k) {
      // This runs before the length test because a NaN distance compares false with 1e-3 and would
      // slip through. The point before was tested on the previous pass.
      if (!finite(points[k])) return "wall " + std::to_string(i) + " has a point that is not a number";
      if (k > 0 && (points[k] - points[k - 1]).Length() < 1e-3f)
        return "wall " + std::to_string(i) + " has a segment of no length";
    }
  }
  for (size_t i = 0; i < level.paddles.size(); ++i)
    if (!finite(level.paddles[i].position)) return "paddle " + std::to_string(i) + " is not placed at a number";
  for (size_t i = 0; i < level.balls.size(); ++i) {
    Vec2 p = level.balls[i].position;
    // Tested before the height, since NaN is never below the line. The height test uses the ball's
    // centre: with the line at 3.6, a ball at exactly 3.6 passes.
    if (!finite(p)) return "ball " + std::to_string(i) + " is not placed at a number";
    // It would be collected (or fail the level) before the player did anything.
    if (p.y < checkLineY) return "ball " + std::to_string(i) + " starts below the collecting line";
  }
  return {};
}

engine::GameObject* BuildPhysicsGameWall(const std::vector<Vec2>& points, const PhysicsGameLook& look,
                                         engine::Transform* parent) {
  auto* wall = engine::GameObject::Create("Wall", parent);
  // A soft edge under a light face, both round at the ends and the joins.
  auto* edge = engine::GameObject::Create("Edge", wall->transform());
  // The edge is 0.26 wide under a 0.2 face, so 0.03 shows on each side. That rim is only drawn;
  // the colliders keep to kWallThickness.
  edge->AddComponent<engine::LineRenderer>(engine::LineRendererDesc{.width = kWallThickness + 0.06f, .color = look.wallEdge})
      ->SetPositions(points);
  edge->GetComponent<engine::LineRenderer>()->SetSortingOrder(kBallWallOrder);
  auto* face = engine::GameObject::Create("Face", wall->transform());
  face->AddComponent<engine::LineRenderer>(engine::LineRendererDesc{.width = kWallThickness, .color = look.wall})
      ->SetPositions(points);
  face->GetComponent<engine::LineRenderer>()->SetSortingOrder(kBallWallOrder);
  // Solid as drawn: a bar per segment and a round cap at every point.
  for (size_t i = 0; i < points.size(); ++i) {
    auto* cap = engine::GameObject::Create("Cap", wall->transform());
    cap->transform()->SetPosition({points[i].x, points[i].y, 0});
    cap->AddComponent<engine::CircleCollider2D>(kWallThickness / 2)->SetDesc(kSolid);
    // The first point has no segment behind it, so n points give n caps and n - 1 bars.
    if (i == 0) continue;
    Vec2 a = points[i - 1], b = points[i], d = b - a;
    auto* bar = engine::GameObject::Create("Bar", wall->transform());
    bar->transform()->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    // The bar is centred between its two points and turned along them. From (3.3, 14.7) to (3.5,
    // 12.92), d is (0.2, -1.78): centre (3.4, 13.81), length about 1.79, angle about -83.6
    // degrees.
    bar->transform()->SetRotation(std::atan2(d.y, d.x) * kRadToDeg);
    bar->AddComponent<engine::BoxCollider2D>(Vec2{d.Length(), kWallThickness})->SetDesc(kSolid);
  }
  return wall;
}

engine::GameObject* BuildPhysicsGameLayout(const PhysicsGameLevel& level, const PhysicsGameLook& look,
                                           std::string_view name) {
  engine::BuildScope scope;
  auto* root = engine::GameObject::Create(std::string(name));
  // Switched off before it gets children, so the balls have their colours and renderers set by the
  // time they wake.
  root->SetActive(false);
  for (const PhysicsGameWall& wall : level.walls) BuildPhysicsGameWall(wall.points, look, root->transform());
  for (const PhysicsGamePaddle& spec : level.paddles) paddle(spec, look, root->transform());
  for (const PhysicsGameBall& spec : level.balls) ball(spec, look, root->transform());
  return root;
}

}  // namespace chatgame
