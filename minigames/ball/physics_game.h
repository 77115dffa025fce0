// The ball-collecting game: lamps lie in pens whose mouths paddles close; the player slides
// the paddles left and right to let them drop. A grey lamp that touches a lit one lights
// up. Every lamp must fall into the jar (below the collecting line) lit: that wins. A grey
// lamp below the line fails, and the scene fades out and loads afresh.
//
// Sections: start · dragging the paddles · the collecting test · for tests and the bot
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/ball/physics_game_layout.h"
#include "minigames/ball/physics_game_level.h"
#include "minigames/mini_game_base.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace chatgame {

class PhysicsBall;
class PhysicsHandler;

class PhysicsGame : public MiniGameBase {
 public:
  static constexpr float kHandlerHitScale = 1.2f;  // a paddle takes presses a little beyond its picture
  static constexpr float kHandlerMinX = 0.6f, kHandlerMaxX = 8.2f;
  static constexpr float kFailFadeSeconds = 0.75f;
  static constexpr const char* kFailHint = "灰色灯球没被点亮，再来一次！";

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> checkLine;  // only its y counts
  engine::Ref<engine::GameObject> guide;      // level 1's hint, until a paddle is touched
  engine::Ref<engine::GameObject> backdrop;   // shows the preset's picture
  std::vector<PhysicsGamePreset> levels;
  PhysicsGameLook look;                       // the pieces' pictures and colours (the paddle's per skin)

  void Start() override;  // the scene-start step
  void Update() override;
  void FixedUpdate() override;  // the collecting test, every physics step
  void GameOver() override;

  // ---- for tests and the bot ----
  // A press, a held finger and a release at world points, as a touch gives them.
  void Press(engine::Vec2 world);
  void Drag(engine::Vec2 world);
  void Release();
  // The collecting test once: a grey ball below the line fails, all lit and below wins.
  void CheckCollected();
  const std::vector<engine::Ref<PhysicsBall>>& balls() const { return m_PhysicsBalls; }
  const std::vector<engine::Ref<PhysicsHandler>>& handlers() const { return m_Handlers; }
  engine::GameObject* currentHandler() const { return m_CurrentHandler.get(); }
  float checkLineY() const;
  bool isFailing() const { return m_Failing; }
  // The press area of a paddle: its picture's bounds grown 1.2 times about their centre.
  static engine::Rect HitArea(const PhysicsHandler& handler);

 private:
  bool AssignLevel();
  void WakeBalls();

  engine::Vec3 m_LastTouchPoint;
  engine::Ref<engine::GameObject> m_CurrentHandler;
  std::vector<engine::Ref<PhysicsBall>> m_PhysicsBalls;
  std::vector<engine::Ref<PhysicsHandler>> m_Handlers;
  bool m_Failing = false;
};

}  // namespace chatgame
