// The needle game's objects made from a preset's pictures: the disc, and the templates of
// the needle to fire and of the needle already in the disc. A needle's picture hangs from
// its tip (the pivot) with its round head at the bottom; its collider is that head.
#pragma once

#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite.h"
#include "minigames/needle/shoot_needle_object_base.h"

#include <memory>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace chatgame {

// Drawing order in the world: the disc covers the needles' tips.
inline constexpr int kNeedleBackgroundOrder = -10;
inline constexpr int kNeedleOrder = 1;
inline constexpr int kNeedleDiscOrder = 2;

// A needle's head, the part that touches: its centre in the needle's own units and the
// collider's radius.
struct NeedleHead {
  engine::Vec2 centre;
  float radius = 0;
};
NeedleHead NeedleHeadOf(const engine::Sprite& sprite);

// The disc at the parent's origin.
engine::GameObject* MakeShootNeedleDisc(const std::shared_ptr<engine::Sprite>& sprite, engine::Transform* parent);
// A needle of `type` (Needle or PrePlacedNeedle) with its head's collider.
engine::Prefab ShootNeedleTemplate(ShootNeedleObjectType type, std::shared_ptr<engine::Sprite> sprite);

}  // namespace chatgame
