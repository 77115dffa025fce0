// The line-drawing game: press in the start area and draw a line to the goal without
// touching the maze's walls. A wall met on the way, or a finger lifted before the goal,
// fails the attempt: the line goes, the camera shakes, the characters look sad and stand
// again half a second later, and the player may draw again at once. Reaching the goal
// wins, and the characters cheer.
//
// Sections: the scene-start step · each frame · failing and winning · for tests and the bot
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/mini_game_base.h"

#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class Camera;
class GameObject;
class LineRenderer;
class SkeletonRenderer;
}  // namespace engine

namespace chatgame {

class OrthographicCameraController;

class DrawLine : public MiniGameBase {
 public:
  static constexpr float kMinPointDistance = 0.2f;  // world units between the line's points
  static constexpr float kShakePower = 0.1f;
  static constexpr float kShakeDuration = 0.25f;
  static constexpr float kStandAgainDelay = 0.5f;
  static constexpr const char* kFailSound = "见缝插针和充电游戏-失败音效";
  static constexpr const char* kWallHint = "碰到障碍啦，再画一次！";
  static constexpr const char* kLiftHint = "手指别离开，一笔画到终点！";

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Camera> camera;  // its OrthographicCameraController shakes on failure
  engine::Ref<engine::BoxCollider2D> startPoint;  // a stroke begins inside its bounds
  engine::Ref<engine::BoxCollider2D> goalPoint;   // reaching inside its bounds wins
  // Presets by level number: object 0 is the level's wall layout, switched on at start.
  std::vector<KeyObjectPair<engine::Ref<engine::GameObject>>> walls;
  engine::Ref<engine::GameObject> guide;  // the first level's hint, until a stroke begins

  void Start() override;  // the scene-start step
  void Update() override;
  void Win() override;
  // A failed attempt: sound, the line cleared, the shake, the losing animations.
  void Restart();
  void DrawPoint(engine::Vec2 point);

  // ---- for tests and the bot ----
  bool isDrawing() const { return m_IsDrawing; }
  engine::Vec2 lastTouchPoint() const { return m_LastTouchPoint; }
  int failures() const { return m_Failures; }
  // The layout switched on for this level (null before the start or when broken).
  engine::GameObject* layout() const { return m_Layout.get(); }
  // A collider's bounds in the world (its box turned and scaled by its object).
  static engine::Rect BoundsOf(const engine::BoxCollider2D& box);

 private:
  bool CheckScene();
  bool SwitchOnLayout();
  void PlayEveryCharacter(std::string_view state, bool loop);

  engine::Vec2 m_LastTouchPoint;
  bool m_IsDrawing = false;
  int m_Failures = 0;
  engine::Ref<engine::GameObject> m_Layout;
  engine::Ref<OrthographicCameraController> m_CameraController;
  std::vector<engine::Ref<engine::SkeletonRenderer>> m_Characters;  // found once, at the start
};

}  // namespace chatgame
