// The ball game's frame cost as the player meets it: the real game booted on each ball
// preset (map level 13), the demo bot dragging the paddles (falling lamps, contacts, colour
// passing, the collecting test every physics step, a failed attempt and its reload with
// seed 7), measured on the main thread (thread CPU time) from the scene's start to the
// win, headless and drawn by the software renderer, next to the map's idle frame in the
// same run. Budget: p99 under 2 ms headless.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "minigames/ball/physics_game.h"
#include "tests/minigames/mini_game_fixture.h"
#include "tests/support/game_harness.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace engine;

namespace {

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Figures {
  double p50 = 0, p99 = 0, mean = 0;
  int frames = 0;
};

Figures Summarise(const std::vector<double>& ms) {
  Figures out;
  if (ms.empty()) return out;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  out.p50 = sorted[sorted.size() / 2];
  out.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  for (double v : ms) out.mean += v / double(ms.size());
  out.frames = int(ms.size());
  return out;
}

// Level 13 with preset `levelId` played by the bot to the win (or idle on the map when 0).
Figures Measure(int levelId, bool draw, unsigned seed = 7, int maxFrames = 6000) {
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.beforeBoot = [] { Settings().SetInt("CurrentProgress", 13); };
  testing_support::GameHarness game(options);
  render::Display::SetDrawEveryFrame(draw);
  game.StepSeconds(1);
  if (levelId) {
    minigame_testing::LevelRow(13)["ID"] = levelId;
    chatgame::GameManager::Instance()->StarGameByLevel(13);
    game.StepUntil([] { return FindObjectOfType<chatgame::PhysicsGame>() != nullptr; }, 3);
    chatgame::Autoplay::Start(seed, false);
  }
  std::vector<double> ms;
  for (int f = 0; f < (levelId ? maxFrames : 600); ++f) {
    double t0 = ThreadCpuSeconds();
    Engine::Instance().Step();
    ms.push_back((ThreadCpuSeconds() - t0) * 1000.0);
    if (!levelId) continue;
    auto* g = FindObjectOfType<chatgame::PhysicsGame>();  // the bench looks each frame; the bot does not
    if (g && g->winRecorded()) break;
  }
  chatgame::Autoplay::Stop();
  render::Display::SetDrawEveryFrame(false);
  return Summarise(ms);
}

void Row(const char* what, const Figures& f) {
  std::printf("  %-40s p50 %7.3f ms  p99 %7.3f ms  mean %7.3f ms  (%d frames)\n", what, f.p50, f.p99, f.mean, f.frames);
}

}  // namespace

int main() {
  std::printf("ball game frames (main-thread CPU time)\n");
  Figures idle = Measure(0, false);
  Row("map, idle, headless (baseline)", idle);
  for (int id : {2000801, 2000802, 2000803}) {
    Figures headless = Measure(id, false), drawn = Measure(id, true);
    char name[64];
    std::snprintf(name, sizeof name, "preset %d played, headless", id % 10);
    Row(name, headless);
    std::snprintf(name, sizeof name, "preset %d played, drawn (software)", id % 10);
    Row(name, drawn);
    std::printf("    headless p99 %.3f ms (budget 2 ms), %.2f x the map's\n", headless.p99, headless.p99 / idle.p99);
  }
  return 0;
}
