#include "minigames/ball/physics_game_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera.h"
#include "minigames/ball/physics_ball.h"
#include "minigames/ball/physics_game.h"
#include "minigames/ball/physics_handler.h"
#include "widgets/transition_canvas.h"

#include <algorithm>
#include <random>
#include <vector>

namespace chatgame {

namespace {

constexpr double kMistakeChance = 0.5;
constexpr double kLookSeconds = 0.8;    // before the first drag, and after each at least
constexpr float kSettledSpeed = 0.15f;  // world units per second: the lamps have come to rest
constexpr float kOpenBy = 2.4f;         // how far a paddle is slid to open its pen
constexpr float kRoomToOpen = 2.0f;     // a paddle slid this far has opened its pen
constexpr int kDragFrames = 14;

struct Seen {
  int sceneSerial = -1;
  engine::Ref<PhysicsGame> game;  // found once per scene
  int level = -1;                 // the map level whose attempts are counted
  int attempt = 0;
  std::vector<engine::Ref<PhysicsHandler>> plan;  // the paddles in the order the bot opens them
  size_t next = 0;
  double quietSince = -1;
  bool playShot = false, failShot = false;
  double failedAt = -1;
};

// Whether this attempt opens the lowest pen first (a mistake a hasty player makes).
bool Hasty(const Autoplay::Context& bot, int attempt) {
  if (!bot.randomPicks() || attempt != 1) return false;
  std::mt19937 rng(bot.seed() * 7727u + 13u);
  return std::bernoulli_distribution(kMistakeChance)(rng);
}

void NewScene(Autoplay::Context& bot, Seen& seen) {
  seen.sceneSerial = engine::SceneManager::loadSerial();
  seen.game = engine::FindObjectOfType<PhysicsGame>();
  seen.plan.clear();
  seen.next = 0;
  seen.quietSince = -1;
  seen.failedAt = -1;
  if (!seen.game) return;
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  int number = level ? level->level : 0;
  if (number != seen.level) {
    seen.level = number;
    seen.attempt = 0;
    seen.playShot = seen.failShot = false;
  }
  ++seen.attempt;
  (void)bot;
}

// The paddles from the highest to the lowest: each pen then drops onto the one below
// while that is still closed.
void MakePlan(Autoplay::Context& bot, Seen& seen) {
  for (const auto& handler : seen.game->handlers())
    if (handler) seen.plan.push_back(handler);
  std::stable_sort(seen.plan.begin(), seen.plan.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y > b->transform()->position().y;
  });
  if (Hasty(bot, seen.attempt) && seen.plan.size() > 1) std::rotate(seen.plan.rbegin(), seen.plan.rbegin() + 1, seen.plan.rend());
}

bool Settled(const PhysicsGame& game) {
  for (const auto& ball : game.balls()) {
    auto* body = ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (body && body->velocity().Length() > kSettledSpeed) return false;
  }
  return true;
}

void drive(Autoplay::Context& bot, Seen& seen) {
  if (seen.sceneSerial != engine::SceneManager::loadSerial()) NewScene(bot, seen);
  PhysicsGame* game = seen.game.get();
  if (!game) return;
  double now = engine::Time::timeAsDouble();
  if (game->isFailing()) {
    if (seen.failedAt < 0) seen.failedAt = now;
    if (!seen.failShot && now - seen.failedAt >= 0.15) {
      ScreenshotRecorder::Capture("ball_failed", 0);
      seen.failShot = true;
    }
    return;
  }
  if (!game->IsPlaying() || bot.busy()) return;
  if (TransitionCanvas::Instance()->isBlockingInput()) return;
  if (seen.plan.empty() && seen.next == 0) MakePlan(bot, seen);

  // Lamps still rolling: watch them land (a picture of the game in play once).
  if (!Settled(*game)) {
    seen.quietSince = -1;
    if (!seen.playShot && seen.next > 0) {
      ScreenshotRecorder::Capture("ball_play", 0);
      seen.playShot = true;
    }
    return;
  }
  if (seen.quietSince < 0) seen.quietSince = now;
  if (now - seen.quietSince < kLookSeconds || seen.next >= seen.plan.size()) return;
  PhysicsHandler* handler = seen.plan[seen.next].get();
  engine::Camera* camera = game->camera.get();
  if (!handler || !camera) {
    ++seen.next;
    return;
  }
  // Aside towards the nearer edge when there is room to open the pen there, else the other way.
  engine::Vec2 from = handler->transform()->position().xy();
  float middle = (PhysicsGame::kHandlerMinX + PhysicsGame::kHandlerMaxX) / 2;
  bool left = from.x <= middle ? from.x - PhysicsGame::kHandlerMinX >= kRoomToOpen
                               : PhysicsGame::kHandlerMaxX - from.x < kRoomToOpen;
  float toX = left ? std::max(PhysicsGame::kHandlerMinX, from.x - kOpenBy)
                   : std::min(PhysicsGame::kHandlerMaxX, from.x + kOpenBy);
  if (bot.Drag(camera->WorldToScreenPoint(from), camera->WorldToScreenPoint({toX, from.y}), kDragFrames)) {
    ++seen.next;
    seen.quietSince = -1;
  }
}

}  // namespace

void RegisterPhysicsGameAutoplay() {
  Autoplay::Register("ball", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
