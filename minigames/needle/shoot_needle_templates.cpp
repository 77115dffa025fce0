#include "minigames/needle/shoot_needle_templates.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/needle/needle.h"

namespace chatgame {

engine::GameObject* MakeShootNeedleDisc(const std::shared_ptr<engine::Sprite>& sprite, engine::Transform* parent) {
  auto* disc = engine::GameObject::Create("Circle", parent);
  disc->AddComponent<ShootNeedleObjectBase>(ShootNeedleObjectType::Circle);
  disc->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(kNeedleDiscOrder);
  return disc;
}

engine::Prefab ShootNeedleTemplate(ShootNeedleObjectType type, std::shared_ptr<engine::Sprite> sprite) {
  const char* name = type == ShootNeedleObjectType::PrePlacedNeedle ? "PrePlacedNeedle" : "Needle";
  return engine::Prefab(
      [type, sprite, name](engine::Transform* parent) {
        auto* needle = engine::GameObject::Create(name, parent);
        auto* renderer = needle->AddComponent<engine::SpriteRenderer>(sprite);
        renderer->SetSortingOrder(kNeedleOrder);
        needle->AddComponent<Needle>(type);
        // Moved by the game, never by the physics; a trigger, so needles only report touches.
        needle->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDesc{.bodyType = engine::BodyType::Kinematic});
        engine::Rect head = renderer->localBounds();  // the head is the bottom of the picture
        float radius = head.width * 0.5f;
        auto* collider = needle->AddComponent<engine::CircleCollider2D>(radius * 0.92f);
        collider->SetDesc({.isTrigger = true, .offset = {head.center().x, head.yMin() + radius}});
        return needle;
      },
      name);
}

}  // namespace chatgame
