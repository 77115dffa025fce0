/*
 * Builds the world objects for a preset's sprites. The disc is created at once, while a needle is
 * wrapped in a prefab whose builder holds its own share of the sprite. Picture and collider come
 * from that one sprite, so the touching circle follows the art's size and pivot.
 */
#include "minigames/needle/shoot_needle_templates.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/needle/needle.h"

namespace chatgame {

NeedleHead NeedleHeadOf(const engine::Sprite& sprite) {
  // The fallback avoids dividing by zero. A 40 by 200 pixel sprite at 100 pixels per unit with
  // pivot (0.5, 1) gives a head centred at (0, -1.8) with radius 0.184.
  float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
  float w = sprite.rect().width / ppu, h = sprite.rect().height / ppu;
  float x0 = -sprite.pivot().x * w, y0 = -sprite.pivot().y * h;
  // The head is a circle as wide as the picture, at its bottom; a little inside its edge.
  return {{x0 + w / 2, y0 + w / 2}, w / 2 * 0.92f};
}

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
        needle->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(kNeedleOrder);
        needle->AddComponent<Needle>(type);
        // Moved by the game, never by the physics; a trigger, so needles only report touches.
        needle->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDesc{.bodyType = engine::BodyType::Kinematic});
        // The sprite is dereferenced here, so it must not be null; AssignPreset checks that before
        // making a template.
        NeedleHead head = NeedleHeadOf(*sprite);
        auto* collider = needle->AddComponent<engine::CircleCollider2D>(head.radius);
        collider->SetDesc({.isTrigger = true, .offset = head.centre});
        return needle;
      },
      name);
}

}  // namespace chatgame
