/*
 * Puts the line game's world together and hands the parts to one DrawLine component.
 * BuildLineGameScene opens the shared mini-game scene first, since its camera goes to the maze
 * layouts, the hint and the game, and its screen holds the hint. The layouts of all presets are
 * built here in the same place and switched off, so starting a level needs only a switch, and one
 * pair of start and goal areas serves them all.
 */
#include "minigames/line/line_game_scene.h"

#include "minigames/floating_pill.h"
#include "widgets/chat_look.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "minigames/line/draw_line.h"
#include "minigames/line/line_maze_builder.h"
#include "minigames/line/line_maze_presets.h"
#include "minigames/mini_game_scene.h"
#include "minigames/world_anchor.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

constexpr float kLineWidth = 0.2f;
// The characters' skeleton is drawn in sprite pixels: this many to a world unit fits one in
// a side room.
constexpr float kCharacterPixelsPerUnit = 185;

struct CharacterPlace {
  // Picks the animation in the one skeleton the characters share: "cat" plays "cat_stand".
  const char* prefix;
  // The side rooms run from x = 2 to 5, so 3.5 is their middle. y lies 0.13 above the upper face
  // of the wall below: -9.1 + 0.17 = -8.93 at the start, 3.7 + 0.17 = 3.87 at the goal.
  Vec2 feet;
  bool facingLeft;
};
// The courier beside the start, the family waiting by the door.
constexpr CharacterPlace kCharacters[] = {
    {"cat", {3.5f, -8.8f}, true},
    {"chick", {-3.5f, -8.8f}, false},
    {"rabbit", {-3.5f, 4.0f}, false},
    {"bear", {3.5f, 4.0f}, true},
};

engine::BoxCollider2D* area(const char* name, Vec2 centre, Vec2 size) {
  auto* object = engine::GameObject::Create(name);
  object->transform()->SetPosition({centre.x, centre.y, 0});
  // The size goes to the collider and the object stays unscaled, so it is in world units.
  auto* box = object->AddComponent<engine::BoxCollider2D>(size);
  box->SetTrigger(true);  // an area, never in the way of anything
  return box;
}

void character(const CharacterPlace& place) {
  auto* object = engine::GameObject::Create(std::string("Character ") + place.prefix);
  object->transform()->SetPosition({place.feet.x, place.feet.y, 0});
  if (place.facingLeft) object->transform()->SetLocalScale({-1, 1, 1});
  auto* skeleton = object->AddComponent<engine::SkeletonRenderer>();
  skeleton->SetSkeleton("Skeletons/characters");
  skeleton->SetPixelsPerUnit(kCharacterPixelsPerUnit);
  skeleton->SetSortingOrder(kLineCharacterOrder);
  skeleton->player().loop = engine::LoopMode::Loop;
  skeleton->player().SetAnimationName(std::string(place.prefix) + "_stand");
}

// The first level's hint, just above the start: a pill that takes no touches.
engine::GameObject* guide(engine::RectTransform* screen, engine::Camera* camera) {
  auto* rect = FloatingPill(screen, "Guide", {560, 92}, style::kPrimary);
  auto* text = kit::AddText(kit::Node(rect, "Text"), "按住起点，一笔画到终点", 38, style::kOnPrimaryText);
  kit::Fill(text->rectTransform(), 12);
  text->SetBold(true);
  text->raycastTarget = false;
  auto* anchor = rect->gameObject()->AddComponent<WorldAnchor>();
  anchor->camera = camera;
  // (0, -5.3) is the centre of the bottom row's middle cell, where the way in from the start
  // pocket begins.
  anchor->worldPoint = {0, LineMazeGrid::kBottom + 1.0f};
  rect->SetAsFirstSibling();  // under the bars and panels
  return rect->gameObject();
}

}  // namespace

void BuildLineGameScene(engine::Scene&) {
  MiniGameScene scene = BeginMiniGameScene({.title = "一笔连线", .icon = "mini_9"});

  auto* game = engine::GameObject::Create("Game")->AddComponent<DrawLine>();
  for (const LineMazePreset& preset : LineMazePresets()) {
    engine::GameObject* layout = BuildLineMazeLayout(preset, scene.camera);
    KeyObjectPair<engine::Ref<engine::GameObject>> entry{preset.key, {}};
    // A preset with a broken maze keeps its key but has no object, which tells it from a level
    // that was never listed.
    if (layout) entry.objects.emplace_back(layout);
    game->walls.push_back(std::move(entry));
  }
  game->startPoint = area("StartPoint", LinePockets::kStartCentre, LinePockets::kStartSize);
  game->goalPoint = area("GoalPoint", LinePockets::kGoalCentre, LinePockets::kGoalSize);
  for (const CharacterPlace& place : kCharacters) character(place);

  auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>(
      engine::LineRendererDesc{.width = kLineWidth, .color = style::kPrimary});
  line->SetSortingOrder(kLineOrder);
  game->lineRenderer = line;
  game->camera = scene.camera;
  game->guide = guide(scene.screen, scene.camera);
  game->guide->SetActive(false);
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
