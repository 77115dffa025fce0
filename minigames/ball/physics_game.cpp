#include "minigames/ball/physics_game.h"

#include "base/scene_type.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_input.h"
#include "minigames/ball/physics_ball.h"
#include "minigames/ball/physics_handler.h"
#include "minigames/mini_game_presets.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/mini_game_view_controller.h"
#include "minigames/world_anchor.h"
#include "widgets/transition_canvas.h"

#include <algorithm>

namespace chatgame {

// ---- start ----

void PhysicsGame::Start() {
  MiniGameBase::Start();
  if (guide) guide->SetActive(LevelNumber() == 1);
  if (!camera || !checkLine) {
    StopBrokenMiniGame("the ball scene lacks its camera or collecting line");
    return;
  }
  if (!AssignLevel()) {
    if (guide) guide->SetActive(false);
    return;
  }
  StartGame();
}

bool PhysicsGame::AssignLevel() {
  std::string key = std::to_string(LevelNumber());
  const PhysicsGamePreset* preset = FindPreset(levels, LevelNumber());
  if (!preset || preset->objects.empty()) {
    StopBrokenMiniGame("there is no ball preset \"" + key + "\"");
    return false;
  }
  const PhysicsGameLevel& level = preset->objects[0];
  if (std::string problem = PhysicsGameLevelProblem(level, checkLineY()); !problem.empty()) {
    StopBrokenMiniGame("ball preset \"" + key + "\" is broken: " + problem);
    return false;
  }
  // Every piece the level shows must be in the sheet; a missing one stops the level.
  PhysicsGameLook pieces = look;
  std::string paddleName = "ball_paddle_" + level.skin;
  for (auto [name, sprite] : {std::pair{std::string("ball_lamp"), &pieces.ball},
                              std::pair{std::string("ball_glow"), &pieces.glow}, std::pair{paddleName, &pieces.paddle}}) {
    *sprite = MiniGameSprites::Get(kPhysicsGameSheet, name);
    if (!*sprite) {
      StopBrokenMiniGame("ball preset \"" + key + "\" needs the sprite \"" + name + "\", which " + kPhysicsGameSheet +
                         " does not have");
      return false;
    }
  }
  // The backdrop is only the setting: without it the plain background shows.
  std::string backdropName = "ball_bg_" + level.skin;
  if (auto picture = MiniGameSprites::Get(kPhysicsGameSheet, backdropName)) {
    if (auto* renderer = backdrop ? backdrop->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->SetSprite(picture);
  } else {
    engine::log::Error("Ball game: {} has no \"{}\"; the plain background shows", kPhysicsGameSheet, backdropName);
  }

  engine::GameObject* layout = BuildPhysicsGameLayout(level, pieces, "Level" + key);
  layout->SetActive(true);  // its balls wake now
  for (PhysicsBall* ball : engine::FindObjectsOfType<PhysicsBall>()) m_PhysicsBalls.emplace_back(ball);
  for (PhysicsHandler* handler : engine::FindObjectsOfType<PhysicsHandler>()) m_Handlers.emplace_back(handler);
  if (guide && level.guidePaddle >= 0 && size_t(level.guidePaddle) < m_Handlers.size()) {
    if (auto* anchor = guide->GetComponent<WorldAnchor>())
      anchor->worldPoint = m_Handlers[size_t(level.guidePaddle)]->transform()->position().xy();
  }
  return true;
}

// ---- dragging the paddles ----

engine::Rect PhysicsGame::HitArea(const PhysicsHandler& handler) {
  auto* renderer = handler.GetComponentInChildren<engine::SpriteRenderer>();
  if (!renderer) return {};
  engine::Rect b = renderer->bounds();
  engine::Vec2 size = b.size() * kHandlerHitScale, centre = b.center();
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

void PhysicsGame::Update() {
  if (!m_IsPlaying || !camera) return;
  engine::Vec2 finger = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  // A press on a button over the field is the button's.
  if (engine::Input::GetMouseButtonDown(0) && !engine::WorldInput::pressTakenByUi()) Press(finger);
  else if (engine::Input::GetMouseButton(0) && m_CurrentHandler) Drag(finger);
  if (engine::Input::GetMouseButtonUp(0)) Release();
}

void PhysicsGame::Press(engine::Vec2 p) {
  m_CurrentHandler = nullptr;
  // When pictures overlap, the last paddle that takes the press is the one dragged.
  for (const auto& handler : m_Handlers) {
    if (!handler || !HitArea(*handler).Contains(p)) continue;
    m_CurrentHandler = handler->gameObject();
    if (guide) guide->SetActive(false);
  }
  m_LastTouchPoint = {p.x, p.y, 0};
}

void PhysicsGame::Drag(engine::Vec2 q) {
  if (!m_CurrentHandler) return;
  engine::Transform* t = m_CurrentHandler->transform();
  engine::Vec3 at = t->position();
  // Relative to the finger: past a limit the paddle waits there, and moving back moves it at once.
  at.x = std::clamp(at.x + q.x - m_LastTouchPoint.x, kHandlerMinX, kHandlerMaxX);
  t->SetPosition(at);
  m_LastTouchPoint = {q.x, q.y, 0};
  WakeBalls();
}

void PhysicsGame::Release() { m_CurrentHandler = nullptr; }

// A paddle moved out from under resting balls: they must notice they have lost their floor.
void PhysicsGame::WakeBalls() {
  for (const auto& ball : m_PhysicsBalls)
    if (auto* body = ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr) body->WakeUp();
}

// ---- the collecting test ----

float PhysicsGame::checkLineY() const { return checkLine ? checkLine->transform()->position().y : 0.0f; }

void PhysicsGame::FixedUpdate() { CheckCollected(); }

void PhysicsGame::CheckCollected() {
  if (m_PhysicsBalls.empty()) return;  // nothing was laid out: never a win
  float line = checkLineY();
  size_t count = 0;
  for (const auto& ball : m_PhysicsBalls) {
    if (!ball || ball->transform()->position().y >= line) continue;
    if (ball->isGray) {
      GameOver();
      return;
    }
    ++count;
  }
  if (count == m_PhysicsBalls.size()) Win();
}

void PhysicsGame::GameOver() {
  if (!m_IsPlaying) return;  // once, though the test runs every step
  m_IsPlaying = false;
  m_Failing = true;
  m_CurrentHandler = nullptr;
  if (MiniGameViewController* view = miniGameView()) view->ShowHint(kFailHint, kFailFadeSeconds);
  // The level starts afresh: the scene loads again under the cover (unless something else
  // has left the scene meanwhile).
  int serial = engine::SceneManager::loadSerial();
  auto reload = [serial] {
    if (engine::SceneManager::loadSerial() == serial) engine::SceneManager::LoadScene(int(SceneType::PhysicsGame));
  };
  TransitionCanvas::Instance()->Play(reload, {}, kFailFadeSeconds);
}

}  // namespace chatgame
