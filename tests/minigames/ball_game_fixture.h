// The ball game's level (map level 13) played in the real scene, headless on the frame
// clock; a test may lay out a level of its own in place of the shipped preset.
#pragma once

#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/ball/physics_ball.h"
#include "minigames/ball/physics_game.h"
#include "minigames/ball/physics_game_scene.h"
#include "minigames/ball/physics_handler.h"
#include "tests/minigames/mini_game_fixture.h"
#include "widgets/transition_canvas.h"

#include <functional>

namespace minigame_testing {

constexpr int kBallLevel = 13;

class BallGameTest : public MiniGameTest {
 protected:
  // Boots on the map at level 13 with the level's id (preset) and, when given, a preset 1
  // of the test's own in place of the shipped one; then launches the level.
  bool LaunchBall(int levelId = 2000801, std::function<void(chatgame::PhysicsGame&)> edit = {}) {
    BootMap(kBallLevel, [levelId] { LevelRow(kBallLevel)["ID"] = levelId; });
    if (edit) {
      engine::SceneManager::Register(int(SceneType::PhysicsGame), "PhysicsGame", [edit](engine::Scene& scene) {
        chatgame::BuildPhysicsGameScene(scene);
        edit(*engine::FindObjectOfType<chatgame::PhysicsGame>(true));
      });
    }
    if (!Launch(kBallLevel)) return false;
    // The scene's fade still takes touches for a moment.
    return game->StepUntil([] { return !chatgame::TransitionCanvas::Instance()->isBlockingInput(); }, 1);
  }
  void TearDown() override {
    engine::SceneManager::Register(int(SceneType::PhysicsGame), "PhysicsGame", chatgame::BuildPhysicsGameScene);
    MiniGameTest::TearDown();
  }

  chatgame::PhysicsGame* ballGame() const { return engine::FindObjectOfType<chatgame::PhysicsGame>(); }
  chatgame::PhysicsBall* ball(size_t i) const { return ballGame()->balls().at(i).get(); }
  static void Put(chatgame::PhysicsBall* b, engine::Vec2 at) { b->transform()->SetPosition({at.x, at.y, 0}); }
  engine::Vec2 ScreenOf(engine::Vec2 world) const { return ballGame()->camera->WorldToScreenPoint(world); }
};

}  // namespace minigame_testing
