#include "minigames/red_dot/reddot_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "minigames/red_dot/reddot.h"

#include <map>
#include <random>

namespace chatgame {

namespace {

constexpr double kFastestReaction = 0.25, kSlowestReaction = 0.7;

struct Seen {
  int sceneSerial = -1;
  engine::Ref<Reddot> game;  // found once per scene
  // When each character's current dot was first seen, and how long the bot takes to react.
  std::map<const engine::SkeletonRenderer*, std::pair<double, double>> dots;
  std::mt19937 rng;
  bool playShot = false;
};

void drive(Autoplay::Context& bot, Seen& seen) {
  if (seen.sceneSerial != engine::SceneManager::loadSerial()) {
    seen = Seen{};
    seen.sceneSerial = engine::SceneManager::loadSerial();
    seen.game = engine::FindObjectOfType<Reddot>();
    seen.rng.seed(bot.seed() * 2654435761u + 17u);
  }
  Reddot* game = seen.game.get();
  if (!game || !game->IsPlaying()) return;
  double now = engine::Time::timeAsDouble();
  engine::SkeletonRenderer* target = nullptr;
  int showing = 0;
  for (engine::SkeletonRenderer* character : game->characters()) {
    if (!Reddot::ShowsDot(*character)) {
      seen.dots.erase(character);
      continue;
    }
    ++showing;
    auto [it, isNew] = seen.dots.try_emplace(character, now, 0.0);
    if (isNew) {
      double lo = kFastestReaction, hi = bot.randomPicks() ? kSlowestReaction : kFastestReaction + 0.1;
      it->second.second = std::uniform_real_distribution<double>(lo, hi)(seen.rng);
    }
    // The dot seen longest ago first, once the bot has taken it in.
    if (now - it->second.first >= it->second.second &&
        (!target || it->second.first < seen.dots[target].first))
      target = character;
  }
  if (!seen.playShot && showing >= 2) {
    ScreenshotRecorder::Capture("reddot_play", 0);
    seen.playShot = true;
  }
  if (!target || bot.busy()) return;
  engine::Camera* camera = game->camera ? game->camera.get() : engine::Camera::main();
  if (!camera) return;
  // The middle of the character: its body, clear of its neighbours.
  engine::Rect box = target->bounds();
  engine::Vec2 body{box.x + box.width / 2, box.y + box.height * 0.4f};
  if (bot.TapAt(camera->WorldToScreenPoint(body))) seen.dots.erase(target);
}

}  // namespace

void RegisterReddotAutoplay() {
  Autoplay::Register("red_dot", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
