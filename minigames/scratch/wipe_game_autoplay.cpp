#include "minigames/scratch/wipe_game_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "engine/core/scene.h"
#include "engine/world/camera.h"
#include "minigames/scratch/wipe_game.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

namespace {

// Rows this far apart leave no gap between stamps of radius 0.6 (the worst point is about
// 0.47 from the nearest stamp).
constexpr float kRowSpacing = 0.8f;
constexpr float kPastTheEdge = 0.2f;  // inside the touch area's margin
constexpr int kFramesPerSweep = 20;   // about a third of a second across the card
constexpr int kLookFrames = 30;       // frames a new scene is searched for the game

struct Seen {
  int sceneSerial = -1;
  int looks = 0;
  engine::Ref<WipeGame> game;
  int row = 0;
  bool playShot = false, wonShot = false;
};

int rowsOf(const engine::Rect& card) { return int(std::ceil(card.height / kRowSpacing)) + 1; }

void drive(Autoplay::Context& bot, Seen& seen) {
  if (seen.sceneSerial != engine::SceneManager::loadSerial()) {
    seen = Seen{};
    seen.sceneSerial = engine::SceneManager::loadSerial();
  }
  // Found once per scene, in its first frames, and kept.
  if (!seen.game && seen.looks < kLookFrames) {
    ++seen.looks;
    seen.game = engine::FindObjectOfType<WipeGame>();
  }
  WipeGame* game = seen.game.get();
  if (!game || !game->camera) return;
  if (!game->IsPlaying()) {
    if (game->winsDeclared() > 0 && !seen.wonShot) {
      ScreenshotRecorder::Capture("scratch_won", 0);
      seen.wonShot = true;
    }
    return;
  }
  if (bot.busy()) return;
  engine::Rect card = game->layerRect();
  if (card.width <= 0) return;
  int rows = rowsOf(card);
  if (!seen.playShot && seen.row == rows / 2) {
    ScreenshotRecorder::Capture("scratch_play", 0);
    seen.playShot = true;
  }
  // First pass on the rows from the top edge to the bottom edge; later passes between them.
  int pass = seen.row / rows, index = seen.row % rows;
  float offset = pass % 2 ? kRowSpacing / 2 : 0;
  float y = std::max(card.yMin(), card.yMax() - offset - kRowSpacing * float(index));
  float left = card.xMin() - kPastTheEdge, right = card.xMax() + kPastTheEdge;
  bool leftToRight = seen.row % 2 == 0;
  engine::Vec2 from = game->camera->WorldToScreenPoint({leftToRight ? left : right, y});
  engine::Vec2 to = game->camera->WorldToScreenPoint({leftToRight ? right : left, y});
  if (bot.Drag(from, to, kFramesPerSweep)) ++seen.row;
}

}  // namespace

void RegisterWipeGameAutoplay() {
  Autoplay::Register("scratch", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
