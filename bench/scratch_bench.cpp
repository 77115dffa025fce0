// The scratch-off game's costs. First the remaining-pixel count of a 1080 x 1920 RGBA layer
// next to a plain read of the same memory in the same run (the count should be at least
// 0.8 x the read's speed, and at most 0.5 ms). Then the real game booted on its map level
// (10) with the demo bot rubbing the card, headless: main-thread CPU time per frame until
// the win (the counts run on a worker), next to the map's idle frame.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/paint_texture.h"
#include "engine/storage/settings_store.h"
#include "minigames/scratch/wipe_game.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "tests/support/game_harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

using namespace engine;

namespace {

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) * 1e-6;
}

template <class F>
double BestMs(F&& f, int runs = 40) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

struct Frames {
  double p50 = 0, p99 = 0, max = 0;
  int frames = 0, counts = 0, stamps = 0;
  bool won = false;
};

Frames Summarise(std::vector<double> ms) {
  Frames f;
  if (ms.empty()) return f;
  std::sort(ms.begin(), ms.end());
  f.p50 = ms[ms.size() / 2];
  f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  f.max = ms.back();
  f.frames = int(ms.size());
  return f;
}

Frames MeasureGame(bool playing) {
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.beforeBoot = [] { Settings().SetInt("CurrentProgress", 10); };
  testing_support::GameHarness game(options);
  game.StepSeconds(1);
  chatgame::WipeGame* wipe = nullptr;
  if (playing) {
    chatgame::GameManager::Instance()->StarGameByLevel(10);
    game.StepUntil([&] { return (wipe = FindObjectOfType<chatgame::WipeGame>()) != nullptr; }, 3);
    game.StepSeconds(0.5);
    chatgame::Autoplay::Start(0, false);
  }
  std::vector<double> ms;
  for (int f = 0; f < 3600; ++f) {
    double t0 = ThreadCpuMs();
    Engine::Instance().Step();
    ms.push_back(ThreadCpuMs() - t0);
    if (!playing && f >= 600) break;
    if (playing && wipe && !wipe->IsPlaying()) break;  // won: the rest would be the result panels
  }
  Frames out = Summarise(ms);
  if (wipe) {
    out.won = wipe->winRecorded();
    out.stamps = wipe->stampsPlaced();
    out.counts = wipe->layerCamera ? wipe->layerCamera->countsDelivered() : 0;
  }
  chatgame::Autoplay::Stop();
  return out;
}

}  // namespace

int main() {
  log::SetConsoleEnabled(false);
  // A layer half rubbed away, in stripes (no help from a uniform picture).
  std::vector<uint8_t> layer(size_t(1080) * 1920 * 4, 200);
  for (size_t i = 3; i < layer.size(); i += 4 * 3) layer[i] = 0;
  volatile size_t sink = 0;
  double countMs = BestMs([&] { sink = sink + CountPixelsWithAlpha(layer); });
  double readMs = BestMs([&] {
    uint64_t acc = 0;
    const uint8_t* p = layer.data();
    for (size_t i = 0; i + 8 <= layer.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      acc += w;
    }
    sink = sink + size_t(acc);
  });
  std::printf("scratch_bench\n");
  std::printf("  count 1080x1920 RGBA: %.3f ms per count (budget 0.5 ms); plain read of the same memory %.3f ms;\n"
              "  count speed / read speed %.2f (at least 0.80)\n",
              countMs, readMs, readMs / countMs);

  Frames idle = MeasureGame(false), play = MeasureGame(true);
  std::printf("  main-thread CPU ms per frame, headless      p50      p99      max   frames\n");
  std::printf("  map, idle                             %8.3f %8.3f %8.3f %8d\n", idle.p50, idle.p99, idle.max, idle.frames);
  std::printf("  scratch game, the bot rubbing         %8.3f %8.3f %8.3f %8d\n", play.p50, play.p99, play.max, play.frames);
  std::printf("  %s after %d stamps and %d counts; p99 %.3f ms (budget 2 ms), %.2f x the map's\n",
              play.won ? "won" : "NOT won", play.stamps, play.counts, play.p99, play.p99 / std::max(idle.p99, 1e-6));
  return 0;
}
