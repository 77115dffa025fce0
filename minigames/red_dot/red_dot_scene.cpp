/*
 * Assembles the red-dot game from the current level's number. The stage is built before the screen
 * layout, because the guide's hand needs the world position of a dot on a character that already
 * stands in the scene. The finished pieces are then handed to the Reddot component, which runs the
 * game.
 */
#include "minigames/red_dot/red_dot_scene.h"

#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "minigames/mini_game_presets.h"
#include "minigames/mini_game_scene.h"
#include "minigames/red_dot/red_dot_presets.h"
#include "minigames/red_dot/red_dot_screen_layout.h"
#include "minigames/red_dot/red_dot_stage.h"
#include "minigames/red_dot/reddot.h"
#include "minigames/shoot_needle_view_controller.h"

namespace chatgame {

void BuildRedDotScene(engine::Scene&) {
  MiniGameScene scene = BeginMiniGameScene({.title = "戳红点", .icon = "mini_10", .background = engine::Color::Hex(0x2E2A4F)});
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  int number = level ? level->miniGameLevelNumber : 0;
  std::vector<RedDotPreset> presets = RedDotPresets();
  const RedDotPreset* preset = FindPreset(presets, number);
  // Without a preset the stage stays empty and its guide null, so the guide dot falls back to the
  // world origin and the screen can still be built.
  RedDotStage stage = preset ? BuildRedDotStage(*preset, scene.camera) : RedDotStage{};
  engine::Vec2 guideDot = stage.guide ? RedDotDotPosition(*stage.guide) : engine::Vec2{};
  RedDotScreen screen = BuildRedDotScreenLayout(scene.screen, scene.camera, guideDot);

  auto* game = engine::GameObject::Create("Game")->AddComponent<Reddot>();
  game->camera = scene.camera;
  game->guideObject = stage.guide;
  game->guideCanvas = screen.guideCanvas;
  game->viewController = screen.counter;
  // Reddot::Start checks this text before it looks for characters and stops the game with it.
  if (!preset) game->sceneProblem = "there is no red-dot preset \"" + std::to_string(number) + "\"";
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
