#include "minigames/line/draw_line_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "minigames/line/draw_line.h"
#include "minigames/line/line_path_planner.h"
#include "minigames/line/wall.h"

#include <random>
#include <vector>

namespace chatgame {

bool DrawLineBotSlips(unsigned seed);

namespace {

// World units the finger moves a frame: about six a second, a steady hand.
constexpr float kFingerStep = 0.1f;
constexpr double kSlipChance = 0.5;
constexpr double kLookSeconds = 0.8;
constexpr int kFramesToTheFailureShot = 4;

struct Seen {
  int sceneSerial = -1;
  engine::Ref<DrawLine> game;  // found once per scene
  std::vector<engine::Vec2> way;  // planned once per scene
  int attempts = 0;
  bool playShot = false;
  double playingSince = -1;
};

bool SlipsOn(const Autoplay::Context& bot, int attempt) { return attempt == 1 && DrawLineBotSlips(bot.seed()); }

// Part of the way, then straight at the nearest wall beside it.
std::vector<engine::Vec2> slip(const std::vector<engine::Vec2>& way) {
  std::vector<engine::Vec2> cut(way.begin(), way.begin() + long(way.size() * 2 / 5 + 1));
  engine::Vec2 at = cut.back();
  const engine::Vec2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  engine::RaycastHit2D nearest;
  for (engine::Vec2 side : sides) {
    engine::RaycastHit2D hit = engine::Physics2D::Linecast(at, at + side * 3.0f);
    if (hit && hit.collider->GetComponent<Wall>() && (!nearest || hit.distance < nearest.distance)) nearest = hit;
  }
  if (nearest) {
    engine::Vec2 toward = nearest.point - at;
    float length = toward.Length();
    engine::Vec2 into = length > 1e-4f ? nearest.point + toward * (0.1f / length) : nearest.point;
    std::vector<engine::Vec2> veer = ResampleLinePath({at, into}, kFingerStep);
    cut.insert(cut.end(), veer.begin() + 1, veer.end());
  }
  return cut;
}

void drive(Autoplay::Context& bot, Seen& seen) {
  if (seen.sceneSerial != engine::SceneManager::loadSerial()) {
    seen = Seen{};
    seen.sceneSerial = engine::SceneManager::loadSerial();
    seen.game = engine::FindObjectOfType<DrawLine>();
  }
  DrawLine* game = seen.game.get();
  if (!game) return;
  if (!game->IsPlaying() || bot.busy() || game->isDrawing()) return;
  // A player looks at the maze first (and the scene's fade is gone by then).
  if (seen.playingSince < 0) seen.playingSince = engine::Time::timeAsDouble();
  if (engine::Time::timeAsDouble() - seen.playingSince < kLookSeconds) return;

  if (seen.way.empty()) {
    seen.way = ResampleLinePath(PlanLinePath(*game), kFingerStep);
    if (seen.way.empty()) {
      engine::log::Warning("Autoplay: the line game's maze leaves no free way to the goal");
      seen.way.push_back({});  // planned once: no retrying every frame
      return;
    }
  }
  if (seen.way.size() < 2) return;
  engine::Camera* camera = game->camera.get();
  if (!camera) return;
  ++seen.attempts;
  bool slips = SlipsOn(bot, seen.attempts);
  std::vector<engine::Vec2> world = slips ? slip(seen.way) : seen.way;
  // The drivers rest while the finger moves: the pictures are asked for now, for the frame
  // the line is half drawn, or a few frames after the slip met the wall.
  if (slips) ScreenshotRecorder::Capture("line_failed", int(world.size()) + kFramesToTheFailureShot);
  else if (!seen.playShot) ScreenshotRecorder::Capture("line_play", int(world.size()) * 3 / 5);
  seen.playShot = seen.playShot || !slips;
  std::vector<engine::Vec2> screen;
  screen.reserve(world.size());
  for (engine::Vec2 p : world) screen.push_back(camera->WorldToScreenPoint(p));
  bot.DragAlong(std::move(screen));
}

}  // namespace

// Drawn from the seed alone, so what other screens' drivers draw never changes how it
// plays here.
bool DrawLineBotSlips(unsigned seed) {
  if (seed == 0) return false;
  std::mt19937 rng(seed * 7919u + 13u);
  return std::bernoulli_distribution(kSlipChance)(rng);
}

void RegisterDrawLineAutoplay() {
  Autoplay::Register("line", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
