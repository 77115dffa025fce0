#include "minigames/ball/physics_ball.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collision2d.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/mini_game_base.h"
#include "widgets/sounds.h"

namespace chatgame {

std::mt19937 PhysicsBall::s_Random{std::random_device{}()};

void PhysicsBall::Awake() {
  m_MiniGameBase = engine::FindObjectOfType<MiniGameBase>();
  if (!isGray) {
    SetAsColorfulBall();
    return;
  }
  if (ballSr) ballSr->SetColor(gray);
  if (glowSr) glowSr->SetEnabled(false);
}

void PhysicsBall::LateUpdate() {
  if (ballSr && ballSr->gameObject() != gameObject()) ballSr->transform()->SetRotation(0);
}

void PhysicsBall::SetAsColorfulBall() {
  isGray = false;
  engine::Color lit = colors.empty() ? engine::Color::White()
                                     : colors[std::uniform_int_distribution<size_t>(0, colors.size() - 1)(s_Random)];
  if (ballSr) ballSr->SetColor(lit);
  if (glowSr) {
    glowSr->SetColor(lit.WithAlpha(0.6f));
    glowSr->SetEnabled(true);
  }
}

engine::Color PhysicsBall::color() const { return ballSr ? ballSr->color() : engine::Color::White(); }

void PhysicsBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Balls resting against each other touch and part all the time: only a knock sounds.
  if (collision.relativeVelocity.Length() >= kHitSpeed && !AudioManager::Instance()->IsPlaying())
    sounds::PlayOneShot(kHitSound);
  // The first step of a touch counts as touching too: a ball that glances off a lit one is lit.
  TakeColourFrom(collision);
}

void PhysicsBall::OnCollisionStay2D(const engine::Collision2D& collision) { TakeColourFrom(collision); }

void PhysicsBall::TakeColourFrom(const engine::Collision2D& collision) {
  if (!isGray || !m_MiniGameBase || !m_MiniGameBase->IsPlaying()) return;
  engine::GameObject* other = collision.gameObject();
  auto* ball = other ? other->GetComponent<PhysicsBall>() : nullptr;
  if (ball && !ball->isGray) SetAsColorfulBall();
}

}  // namespace chatgame
