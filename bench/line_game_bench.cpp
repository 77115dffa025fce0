// The line game's frame cost as the player meets it: the real game booted on its map
// level (18), the demo bot tracing its way through the maze (a line cast and a growing
// line every frame, a slip into a wall first with seed 1: the shake, the characters'
// losing animation), next to the map's idle frame in the same run. Main-thread CPU time
// per frame, headless (as `chatgame --headless` runs) and drawn by the software renderer.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/world/line_renderer.h"
#include "minigames/line/draw_line.h"
#include "minigames/line/draw_line_autoplay.h"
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

struct Run {
  double p50 = 0, p99 = 0, mean = 0;
  int frames = 0, failures = 0, linePoints = 0;
  bool won = false;
};

Run Measure(bool playing, bool draw, int frames = 1500) {
  constexpr int kLineLevel = 18;
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.beforeBoot = [] { Settings().SetInt("CurrentProgress", kLineLevel); };
  testing_support::GameHarness game(options);
  render::Display::SetDrawEveryFrame(draw);
  game.StepSeconds(1);
  chatgame::DrawLine* line = nullptr;
  if (playing) {
    chatgame::GameManager::Instance()->StarGameByLevel(kLineLevel);
    game.StepUntil([&] { return (line = FindObjectOfType<chatgame::DrawLine>()) != nullptr; }, 3);
    unsigned seed = 1;
    while (!chatgame::DrawLineBotSlips(seed)) ++seed;
    chatgame::Autoplay::Start(seed, false);
  }
  std::vector<double> ms;
  Run run;
  for (int f = 0; f < frames; ++f) {
    double t0 = ThreadCpuSeconds();
    Engine::Instance().Step();
    ms.push_back((ThreadCpuSeconds() - t0) * 1000.0);
    if (line && line->lineRenderer) run.linePoints = std::max(run.linePoints, line->lineRenderer->positionCount());
    if (line && line->winRecorded()) {
      run.won = true;
      break;  // the rest would be the result panels
    }
  }
  if (line) run.failures = line->failures();
  chatgame::Autoplay::Stop();
  render::Display::SetDrawEveryFrame(false);
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  run.frames = int(ms.size());
  run.p50 = sorted[sorted.size() / 2];
  run.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  for (double v : ms) run.mean += v / double(ms.size());
  return run;
}

}  // namespace

int main() {
  log::SetConsoleEnabled(false);
  Run mapIdle = Measure(false, false), played = Measure(true, false), drawn = Measure(true, true);
  std::printf("line_game_bench: main-thread CPU ms per frame\n");
  std::printf("  %-38s %8s %8s %8s %8s\n", "", "p50", "p99", "mean", "frames");
  auto row = [](const char* name, const Run& r) {
    std::printf("  %-38s %8.3f %8.3f %8.3f %8d\n", name, r.p50, r.p99, r.mean, r.frames);
  };
  row("map, headless (the game idle)", mapIdle);
  row("line game played, headless", played);
  row("line game played, drawn (software)", drawn);
  std::printf("  line game: %s after %d failed attempt(s), the longest line %d points; headless p99 %.3f ms "
              "(budget 2 ms), %.2f x the map's\n",
              played.won ? "won" : "NOT won", played.failures, played.linePoints, played.p99, played.p99 / mapIdle.p99);
  return played.won ? 0 : 1;
}
