/*
 * Turns a preset's list of objects into scene objects, in one pass over the list. Backdrops and
 * front pieces become sprites, characters become skeleton renderers, and what covers what is
 * decided by sorting order, since the pieces and characters all stand at z 0. The returned stage
 * names the guide character, whose dot position can then be asked for in world units.
 */
#include "minigames/red_dot/red_dot_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/camera_backdrop.h"
#include "minigames/mini_game_sprites.h"

namespace chatgame {

namespace {

// The dot's bone in the characters' skeleton, skeleton units from the feet; used only when
// the skeleton has no "dot" bone.
constexpr engine::Vec2 kDotFallback{84, 318};

// The preset's position, scale and order are not used for a backdrop: CameraBackdrop gets the
// camera, and the drawing order is fixed.
void backdrop(const RedDotPresetObject& object, engine::Camera* camera) {
  auto sprite = MiniGameSprites::Get(kRedDotSheet, object.sprite);
  if (!sprite) {
    engine::log::Error("Red-dot game: {} has no \"{}\"; the plain background shows", kRedDotSheet, object.sprite);
    return;
  }
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(kRedDotBackdropOrder);
  bg->AddComponent<CameraBackdrop>()->camera = camera;
}

void frontPiece(const RedDotPresetObject& object) {
  auto sprite = MiniGameSprites::Get(kRedDotSheet, object.sprite);
  if (!sprite) {
    engine::log::Error("Red-dot game: {} has no \"{}\"; that piece is left out", kRedDotSheet, object.sprite);
    return;
  }
  auto* piece = engine::GameObject::Create(object.sprite);
  piece->transform()->SetPosition({object.position.x, object.position.y, 0});
  piece->transform()->SetLocalScale({object.scale, object.scale, 1});
  piece->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(object.order);
}

}  // namespace

engine::SkeletonRenderer* MakeRedDotCharacter(std::shared_ptr<const engine::SkeletonData> data, engine::Vec2 feet,
                                              float scale, int order, std::string name) {
  auto* object = engine::GameObject::Create(std::move(name));
  object->transform()->SetPosition({feet.x, feet.y, 0});
  object->transform()->SetLocalScale({scale, scale, 1});
  auto* renderer = object->AddComponent<engine::SkeletonRenderer>();
  renderer->SetSkeletonData(std::move(data));
  renderer->SetSortingOrder(order);
  return renderer;
}

RedDotStage BuildRedDotStage(const RedDotPreset& preset, engine::Camera* camera) {
  RedDotStage stage;
  // Loaded once and passed to each character as a shared pointer, so they hold the same skeleton
  // data.
  auto data = engine::SkeletonJson::LoadResource(kRedDotSkeleton);
  for (const RedDotPresetObject& object : preset.objects) {
    switch (object.type) {
      case RedDotObjectType::Backdrop: backdrop(object, camera); break;
      case RedDotObjectType::Front: frontPiece(object); break;
      case RedDotObjectType::Character: {
        // Counting up first makes the names start at "Character 1"; Reddot later renames the
        // characters it gives a kind to, and uses that name to build animation names.
        auto* character = MakeRedDotCharacter(data, object.position, object.scale, object.order,
                                              "Character " + std::to_string(++stage.characters));
        // The first character is taken provisionally and a marked one replaces it. In preset "1"
        // the guide is first "Character 1", then "Character 3", which is marked. If several are
        // marked, the last one wins.
        if (object.guide || !stage.guide) stage.guide = character;
        break;
      }
    }
  }
  return stage;
}

// Finds the dot in skeleton units, then applies the character's own transform, so its position and
// scale are included. The result is the place in the pose at the time of the call; it does not
// follow later movement.
engine::Vec2 RedDotDotPosition(engine::SkeletonRenderer& character) {
  engine::Vec2 dot = kDotFallback;
  const engine::Skeleton& posed = character.player().Posed();
  // A negative index means there is no such bone and keeps the fallback; otherwise the bone's
  // origin, (0, 0) in its own space, is the dot.
  if (int bone = posed.data().FindBone("dot"); bone >= 0) dot = posed.boneWorld(bone).Apply({0, 0});
  return character.skeletonToWorld().Apply(dot);
}

}  // namespace chatgame
