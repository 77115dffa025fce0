#include "minigames/line/draw_line.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/world_input.h"
#include "minigames/line/wall.h"
#include "minigames/mini_game_presets.h"
#include "minigames/mini_game_view_controller.h"
#include "minigames/orthographic_camera_controller.h"
#include "widgets/sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chatgame {

namespace {

// A collider the maze cannot use: none at all, or one with no area.
bool hasNoSize(const engine::Collider2D& collider) {
  // A mirrored object keeps its size; a negative size is none.
  engine::Vec2 scale{std::fabs(collider.transform()->lossyScale().x), std::fabs(collider.transform()->lossyScale().y)};
  if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider))
    return !(box->size().x * scale.x > 1e-4f && box->size().y * scale.y > 1e-4f);
  if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider))
    return !(circle->radius() * scale.x > 1e-4f);
  return false;
}

std::string nameOf(const engine::Component& c) { return c.gameObject()->name(); }

}  // namespace

engine::Rect DrawLine::BoundsOf(const engine::BoxCollider2D& box) {
  engine::Affine2D m = box.transform()->localToWorldMatrix();
  engine::Vec2 half = box.size() * 0.5f, at = box.offset();
  engine::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y}, engine::Vec2{half.x, half.y},
                              engine::Vec2{-half.x, half.y}}) {
    engine::Vec2 p = m.Apply(at + corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// ---- the scene-start step ----

void DrawLine::Start() {
  MiniGameBase::Start();
  if (!CheckScene() || !SwitchOnLayout()) return;
  if (camera) m_CameraController = camera->GetComponent<OrthographicCameraController>();
  // Every character of the scene, the layout's own included: found once, not every failure.
  for (engine::SkeletonRenderer* character : engine::FindObjectsOfType<engine::SkeletonRenderer>())
    m_Characters.emplace_back(character);
  if (guide) guide->SetActive(LevelNumber() == 1);
  StartGame();
}

bool DrawLine::CheckScene() {
  if (!lineRenderer || !camera) {
    StopBrokenMiniGame("the line scene lacks its line renderer or its camera");
    return false;
  }
  if (!startPoint) {
    StopBrokenMiniGame("the line scene has no start area");
    return false;
  }
  if (!goalPoint) {
    StopBrokenMiniGame("the line scene has no goal area");
    return false;
  }
  for (const engine::BoxCollider2D* area : {startPoint.get(), goalPoint.get()}) {
    if (hasNoSize(*area)) {
      StopBrokenMiniGame("the line scene's area \"" + nameOf(*area) + "\" has zero size");
      return false;
    }
  }
  return true;
}

bool DrawLine::SwitchOnLayout() {
  const auto* preset = FindPreset(walls, LevelNumber());
  if (!preset) {
    StopBrokenMiniGame("there is no line preset for level number " + std::to_string(LevelNumber()));
    return false;
  }
  const std::string what = "line preset \"" + preset->key + "\"";
  engine::GameObject* layout = preset->objects.empty() ? nullptr : preset->objects.front().get();
  if (!layout) {
    StopBrokenMiniGame(what + " has no wall layout");
    return false;
  }
  std::vector<Wall*> found = layout->GetComponentsInChildren<Wall>(true);
  if (found.empty()) {
    StopBrokenMiniGame(what + " has no walls");
    return false;
  }
  for (Wall* wall : found) {
    auto* collider = wall->GetComponent<engine::Collider2D>();
    if (!collider) {
      StopBrokenMiniGame(what + ": the wall \"" + nameOf(*wall) + "\" has no collider");
      return false;
    }
    if (hasNoSize(*collider)) {
      StopBrokenMiniGame(what + ": the wall \"" + nameOf(*wall) + "\" has zero size");
      return false;
    }
  }
  layout->SetActive(true);
  m_Layout = layout;
  return true;
}

// ---- each frame ----

void DrawLine::Update() {
  if (!m_IsPlaying) return;
  if (engine::Input::GetMouseButtonDown(0) && !engine::WorldInput::pressTakenByUi()) {
    engine::Vec2 p = engine::WorldInput::PointerPosition(camera.get());
    // A press outside the start area starts nothing, and its release fails nothing.
    if (startPoint && BoundsOf(*startPoint).Contains(p)) {
      if (guide) guide->SetActive(false);
      m_IsDrawing = true;
      m_LastTouchPoint = p;
      DrawPoint(p);
    }
  }
  if (!m_IsDrawing) return;

  if (engine::Input::GetMouseButton(0)) {
    engine::Vec2 p = engine::WorldInput::PointerPosition(camera.get());
    // The engine's cast reports only colliders the segment enters: one it starts inside
    // (the start area, at the first steps of a stroke) is not reported, so a wall beyond
    // it is. A cast of no length reports the collider under the point instead: never a
    // wall here, since reaching one already failed. Only the first collider met counts.
    engine::RaycastHit2D hit = engine::Physics2D::Linecast(m_LastTouchPoint, p);
    if (hit && hit.collider->GetComponent<Wall>()) {
      Restart();
      if (MiniGameViewController* view = miniGameView()) view->ShowHint(kWallHint);
      return;
    }
    if ((p - m_LastTouchPoint).Length() > kMinPointDistance) {
      DrawPoint(p);
      m_LastTouchPoint = p;
    }
    // The finger itself is enough: no line point need fall inside the goal.
    if (goalPoint && BoundsOf(*goalPoint).Contains(p)) {
      Win();
      return;  // a release in this frame fails nothing any more
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    m_IsDrawing = false;
    Restart();
    if (MiniGameViewController* view = miniGameView()) view->ShowHint(kLiftHint);
  }
}

void DrawLine::DrawPoint(engine::Vec2 point) {
  if (lineRenderer) lineRenderer->AddPosition(point);
}

// ---- failing and winning ----

void DrawLine::Restart() {
  sounds::PlayOneShot(kFailSound);
  m_IsDrawing = false;
  if (lineRenderer) lineRenderer->Clear();
  if (m_CameraController) m_CameraController->Shake(kShakePower, kShakeDuration);
  PlayEveryCharacter("_lose", false);
  // Only the latest failure stands them up again, and a win since then keeps them cheering.
  int failure = ++m_Failures;
  Later(kStandAgainDelay, [this, failure] {
    if (failure == m_Failures && m_IsPlaying) PlayEveryCharacter("_stand", true);
  });
}

void DrawLine::Win() {
  if (!m_IsPlaying) return;  // won once; a level that cannot be played is never won
  MiniGameBase::Win();
  m_IsDrawing = false;
  PlayEveryCharacter("_win1", true);
}

void DrawLine::PlayEveryCharacter(std::string_view state, bool loop) {
  for (const auto& character : m_Characters) {
    if (!character) continue;
    engine::SkeletonPlayer& player = character->player();
    const std::string& current = player.animationName();
    if (current.empty()) continue;
    std::string prefix = current.substr(0, current.find('_'));
    player.loop = loop ? engine::LoopMode::Loop : engine::LoopMode::Once;
    player.SetAnimationName(prefix + std::string(state));
  }
}

}  // namespace chatgame
