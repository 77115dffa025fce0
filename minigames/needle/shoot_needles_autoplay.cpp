#include "minigames/needle/shoot_needles_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/world/camera.h"
#include "minigames/needle/shoot_needles.h"
#include "minigames/needle/shoot_needle_object_base.h"

#include <cmath>
#include <random>
#include <vector>

namespace chatgame {

namespace {

// Needles closer than about 8 degrees touch: a player leaves a comfortable gap.
constexpr float kSafeGap = 16.0f;
// A misjudged shot lands this close to a needle.
constexpr float kMisjudged = 2.5f;
constexpr double kMistakeChance = 0.5;
constexpr int kAttemptsThatMayFail = 2;

struct Seen {
  int sceneSerial = -1;
  int attempt = 0;
  int attemptsSeen = 0;
  int mistakeAt = 0;  // the needle (1 to 8) of this attempt the bot misjudges; 0 for none
  bool playShot = false, failShot = false;
};

float wrap180(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Frames until a needle at height y sticks (at least one: it moves before it sticks).
int stepsToLand(float y, const ShootNeedles& game) {
  float landAbove = game.container->transform()->position().y - game.m_Radius();
  int steps = 0;
  do {
    y += game.movementSpeed;
    ++steps;
  } while (!(y > landAbove) && steps < 10000);
  return steps;
}

// The disc's needles by their angle round it (degrees, in the disc's own frame).
std::vector<float> stuckAngles(const ShootNeedles& game) {
  std::vector<float> angles;
  for (auto& child : game.container->children()) {
    auto* object = child->GetComponent<ShootNeedleObjectBase>();
    if (!object || object->type == ShootNeedleObjectType::Circle || child->isDestroyRequested()) continue;
    engine::Vec3 p = child->transform()->localPosition();
    angles.push_back(std::atan2(p.y, p.x) * 57.29578f);
  }
  return angles;
}

// What a needle fired on the next frame would meet: whether its head passes the disc's
// needles on the way up, and how far (degrees) from the nearest needle it would land,
// counting those still flying (they land first).
struct Shot {
  bool wayClear = true;
  float landingGap = 360;
};

Shot judge(const ShootNeedles& game, float discAngle) {
  Shot shot;
  float perFrame = game.rotateSpeed * 0.5f;
  engine::Vec2 centre{game.container->transform()->position().x, game.container->transform()->position().y};
  float headRadius = game.m_Radius() - game.needleHeadCentre().y;  // heads sit this far out
  std::vector<float> stuck = stuckAngles(game);
  float touch = 2 * game.needleHeadRadius() + 0.15f;
  float y = game.spawnPoint->transform()->position().y;
  float angle = discAngle;
  float landAbove = centre.y - game.m_Radius();
  for (int step = 0; step < 10000; ++step) {
    angle += perFrame;  // a frame turns the disc first, then moves the needle
    y += game.movementSpeed;
    if (y > landAbove) break;
    engine::Vec2 head{0, y + game.needleHeadCentre().y};
    for (float a : stuck) {
      float w = (a + angle) / 57.29578f;
      engine::Vec2 other{centre.x + headRadius * std::cos(w), centre.y + headRadius * std::sin(w)};
      if ((head - other).Length() < touch) shot.wayClear = false;
    }
  }
  float landing = -90 - angle;
  for (float a : stuck) shot.landingGap = std::min(shot.landingGap, std::fabs(wrap180(landing - a)));
  for (engine::GameObject* flying : game.flyingNeedles()) {
    int steps = stepsToLand(flying->transform()->position().y, game);
    float a = -90 - (discAngle + float(steps) * perFrame);
    shot.landingGap = std::min(shot.landingGap, std::fabs(wrap180(landing - a)));
  }
  return shot;
}

// Which needle of this attempt the bot misjudges (0: none). Drawn from the seed and the
// attempt alone, so what other screens' drivers draw never changes how it plays here.
int MistakeAt(const Autoplay::Context& bot, int attempt) {
  if (!bot.randomPicks() || attempt > kAttemptsThatMayFail) return 0;
  std::mt19937 rng(bot.seed() * 7919u + unsigned(attempt));
  if (!std::bernoulli_distribution(kMistakeChance)(rng)) return 0;
  return std::uniform_int_distribution<int>(1, ShootNeedles::kNeedlesPerAttempt)(rng);
}

void drive(Autoplay::Context& bot, Seen& seen) {
  auto* game = engine::FindObjectOfTypeCached<ShootNeedles>();
  if (!game || !game->container || !game->spawnPoint) return;
  if (seen.sceneSerial != engine::SceneManager::loadSerial()) seen = Seen{engine::SceneManager::loadSerial()};
  if (!game->IsPlaying() || game->needleLeft() <= 0) return;

  if (game->attempt() != seen.attempt) {
    if (seen.attempt > 0 && !seen.failShot) {
      ScreenshotRecorder::Capture("needle_failed", 0);
      seen.failShot = true;
    }
    seen.attempt = game->attempt();
    ++seen.attemptsSeen;
    seen.mistakeAt = MistakeAt(bot, seen.attemptsSeen);
  }
  int fired = ShootNeedles::kNeedlesPerAttempt - game->needleLeft();
  if (!seen.playShot && fired >= 3 && game->flyingNeedles().empty()) {
    ScreenshotRecorder::Capture("needle_play", 0);
    seen.playShot = true;
  }
  if (bot.busy()) return;

  // A tap now fires on the next frame.
  Shot shot = judge(*game, game->container->transform()->localRotation());
  // A misjudged needle lands right on another (a touch in passing could slip by unseen).
  bool misjudge = seen.mistakeAt == fired + 1;
  if (misjudge ? shot.landingGap > kMisjudged : !shot.wayClear || shot.landingGap < kSafeGap) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Below the disc, clear of every button.
  engine::Vec2 screen = camera->WorldToScreenPoint({0, game->spawnPoint->transform()->position().y + 3});
  bot.TapAt(screen);
}

}  // namespace

void RegisterShootNeedlesAutoplay() {
  Autoplay::Register("needle", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
