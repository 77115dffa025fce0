#include "minigames/mini_game_scenes.h"

#include "base/scene_type.h"
#include "engine/core/scene.h"
#include "minigames/mini_game_autoplay.h"
#include "minigames/line/draw_line_autoplay.h"
#include "minigames/line/line_game_scene.h"
#include "minigames/mini_game_scene.h"
#include "minigames/needle/shoot_needle_scene.h"
#include "minigames/needle/shoot_needles_autoplay.h"
#include "minigames/red_dot/red_dot_scene.h"
#include "minigames/red_dot/reddot_autoplay.h"

#include <functional>

namespace chatgame {

namespace {

struct MiniGameSceneEntry {
  int scene;
  const char* name;   // the scene's name in the build
  const char* title;  // the game's name on its screen
  // Called when the scene is built, not at registration.
  std::function<void(engine::Scene&)> build;  // empty: not built yet, the stand-in shows
};

const MiniGameSceneEntry kScenes[] = {
    {int(SceneType::ShootNeedle), "ShootNeedle", "见缝插针", BuildShootNeedleScene},
    {int(SceneType::WipeGame), "WipeGame", "刮刮乐", {}},
    {int(SceneType::PhysicsGame), "PhysicsGame", "收集球球", {}},
    {kLineDrawingScene, "LineGame", "一笔连线", BuildLineGameScene},
    {kRedDotScene, "RedDotGame", "戳红点", BuildRedDotScene},
};

}  // namespace

void RegisterMiniGameScenes() {
  for (const MiniGameSceneEntry& entry : kScenes) {
    if (entry.build) {
      engine::SceneManager::Register(entry.scene, entry.name, entry.build);
      continue;
    }
    // The icon name comes from the scene number, so scene 7 would ask for "mini_7". The lambda
    // below copies desc, because this local is gone by the time the scene is built.
    MiniGameSceneDesc desc{.title = entry.title, .icon = "mini_" + std::to_string(entry.scene)};
    engine::SceneManager::Register(entry.scene, entry.name, [desc](engine::Scene&) { BuildMiniGameStandInScene(desc); });
  }
  engine::SceneManager::Register(kMiniGameStandInScene, "MiniGameStandIn", [](engine::Scene&) {
    BuildMiniGameStandInScene({.title = "小游戏", .icon = "map_icon_question"});
  });
  RegisterMiniGameAutoplay();
  RegisterShootNeedlesAutoplay();
  RegisterDrawLineAutoplay();
  RegisterReddotAutoplay();
}

}  // namespace chatgame
