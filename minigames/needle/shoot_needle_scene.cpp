#include "minigames/needle/shoot_needle_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/camera_backdrop.h"
#include "minigames/mini_game_scene.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/needle/shoot_needle_templates.h"
#include "minigames/needle/shoot_needles.h"
#include "minigames/orthographic_camera_controller.h"
#include "minigames/shoot_needle_view_controller.h"
#include "minigames/world_anchor.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

// The play field in world units (1 unit = 100 canvas pixels on a 9:16 screen): the disc
// in the upper half, the spawn point low enough that a flight takes about a quarter second.
constexpr float kCameraY = -2.0f;
constexpr float kCircleRadius = 1.9f;  // needles sit 0.5 inside it
constexpr float kSpawnY = -7.6f;

void backdrop(engine::Camera* camera) {
  auto sprite = MiniGameSprites::Get(kShootNeedleSheet, "needle_bg");
  if (!sprite) {
    engine::log::Error("Needle game: {} has no \"needle_bg\"; the plain background shows", kShootNeedleSheet);
    return;
  }
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(kNeedleBackgroundOrder);
  bg->AddComponent<CameraBackdrop>()->camera = camera;
}

// The needles left, on the disc's white centre (it stays upright while the disc turns).
ShootNeedleViewController* counter(engine::RectTransform* screen, engine::Camera* camera) {
  auto* label = kit::Node(screen, "NeedleLeft");
  label->SetSizeDelta({160, 110});
  auto* text = kit::AddText(label, "8", 72, style::kText);
  text->SetBold(true);
  auto* anchor = label->gameObject()->AddComponent<WorldAnchor>();
  anchor->camera = camera;
  anchor->worldPoint = {0, 0};
  auto* view = screen->gameObject()->AddComponent<ShootNeedleViewController>();
  view->needleLeftAmountText = text;
  return view;
}

}  // namespace

void BuildShootNeedleScene(engine::Scene&) {
  MiniGameScene scene = BeginMiniGameScene({.title = "见缝插针", .icon = "mini_6", .cameraPosition = {0, kCameraY}});
  backdrop(scene.camera);
  ShootNeedleViewController* view = counter(scene.screen, scene.camera);
  // The counter sits under the bars and panels.
  view->needleLeftAmountText->transform()->SetAsFirstSibling();

  auto* container = engine::GameObject::Create("Container");  // at the world origin: given needles are placed round it
  auto* circle = engine::GameObject::Create("Circle");
  auto* collider = circle->AddComponent<engine::CircleCollider2D>(kCircleRadius);
  auto* spawn = engine::GameObject::Create("SpawnPoint");
  spawn->transform()->SetPosition({0, kSpawnY, 0});
  spawn->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kNeedleOrder);

  auto* game = engine::GameObject::Create("Game")->AddComponent<ShootNeedles>();
  game->cameraController = scene.cameraController;
  game->container = container;
  game->circleCollider = collider;
  game->spawnPoint = spawn;
  game->skins = ShootNeedleSkins();
  game->viewController = view;
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
