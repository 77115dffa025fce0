// World frame cost: 200 moving, turning sprites, a 120-point line rebuilt every frame and a
// 1080 x 1920 paint texture erased by one brush stamp a frame (dirty-rectangle upload), with
// a snapshot and an off-thread count of what is left every 5th frame. Measured on the main
// thread (thread CPU time) for 600 frames, as headless game frames (no drawing, as
// `chatgame --headless` runs) and as frames drawn by the software renderer, each next to an
// empty scene's frame in the same run. Then the needle game as the player meets it: the
// real game booted on its needle level, the demo bot firing (flights, landings, contacts,
// failed attempts), next to the map's idle frame. Last, the remaining-pixel count of the
// layer against a plain read of the same memory.
#include "base/autoplay.h"
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/task_runner.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/paint_texture.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_layer.h"
#include "engine/storage/settings_store.h"
#include "minigames/needle/shoot_needles.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

using namespace engine;

namespace {

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Drift : Behaviour {
  Vec2 velocity;
  float spin = 0;
  void Update() override {
    Vec3 p = transform()->position();
    p.x += velocity.x * Time::deltaTime();
    p.y += velocity.y * Time::deltaTime();
    if (p.x < -5.4f || p.x > 5.4f) velocity.x = -velocity.x;
    if (p.y < -9.6f || p.y > 9.6f) velocity.y = -velocity.y;
    transform()->SetPosition(p);
    transform()->SetLocalRotation(transform()->localRotation() + spin * Time::deltaTime());
  }
};

// What a scratch-off game does each frame, without the game: a stamp, and every 5th frame a
// snapshot handed to a worker for counting.
struct Scratcher : Behaviour {
  std::unique_ptr<PaintTexture> layer;
  Brush brush = Brush::Circle(60);
  std::vector<uint8_t> snapshot;
  TaskRunner counter;
  size_t left = 0;
  int counts = 0;
  void Update() override {
    float t = Time::time();
    Vec2 at{540 + 420 * std::sin(t * 1.3f), 960 + 820 * std::sin(t * 0.7f)};
    layer->Stamp(brush, at);
    if (Time::frameCount() % 5 == 0 && !counter.busy()) {
      // The snapshot goes to the worker and comes back with the count: one buffer, no copy.
      layer->UpdateSnapshot(snapshot);
      counter.Run(
          [pixels = std::move(snapshot)]() mutable {
            size_t n = CountPixelsWithAlpha(pixels);
            return std::pair{n, std::move(pixels)};
          },
          [this](std::pair<size_t, std::vector<uint8_t>> result) {
            left = result.first;
            snapshot = std::move(result.second);
            ++counts;
          });
    }
  }
};

struct Figures {
  double p50 = 0, p99 = 0, mean = 0;
  long long drawnPerFrame = 0;
};

enum class Content { Empty, SpritesAndLine, Everything };

Figures Measure(Content content, bool draw, int frames = 600) {
  bool world = content != Content::Empty;
  SceneManager::Register(0, "Bench", [](Scene&) {});
  EngineConfig config;
  config.fixedClock = true;
  Engine::Instance().Boot(config, 0);
  render::DisplayDesc desc;
  desc.drawEveryFrame = draw;
  render::Display::Open(desc);

  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>(CameraDesc{.orthographicSize = 9.6f});
  camera->SetBackground(CameraClear::SolidColor, Color::Hex(0xF4F1F8));
  if (world) {
    auto ball = testing_support::RoundedSprite(64, 32, 0);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-5, 5), y(-9, 9), v(-2, 2);
    for (int i = 0; i < 200; ++i) {
      auto* go = GameObject::Create("sprite");
      go->transform()->SetPosition({x(rng), y(rng), 0});
      auto* sr = go->AddComponent<SpriteRenderer>(ball);
      sr->SetColor(Color::Hex(i % 2 ? 0xE84A78 : 0x4CC38A));
      sr->SetSortingOrder(i % 3 + 1);
      auto* d = go->AddComponent<Drift>();
      d->velocity = {v(rng), v(rng)};
      d->spin = v(rng) * 45;
    }
    auto* lineGo = GameObject::Create("line");
    auto* line = lineGo->AddComponent<LineRenderer>(LineRendererDesc{.width = 0.2f, .color = Color::Hex(0x2B2640)});
    line->SetSortingOrder(5);
    std::vector<Vec2> points;
    for (int i = 0; i < 120; ++i) points.push_back({-5 + 10.0f * float(i) / 119.0f, 3 * std::sin(float(i) * 0.2f)});
    line->SetPositions(points);
    struct Wave : Behaviour {
      LineRenderer* line = nullptr;
      void Update() override { line->SetPosition(int(Time::frameCount() % 120), {0, std::sin(Time::time()) * 4}); }
    };
    lineGo->AddComponent<Wave>()->line = line;
  }
  if (content == Content::Everything) {
    auto* scratchGo = GameObject::Create("layer");
    auto* scratch = scratchGo->AddComponent<Scratcher>();
    scratch->layer = PaintTexture::Create(1080, 1920, Color::Hex(0xB8B4C6), "layer");
    scratchGo->AddComponent<SpriteRenderer>(scratch->layer->MakeSprite(100))->SetSortingOrder(0);
  }

  for (int i = 0; i < 30; ++i) Engine::Instance().Step();  // warm: uploads, first counts
  std::vector<double> ms;
  ms.reserve(size_t(frames));
  long long drawn = 0;
  for (int f = 0; f < frames; ++f) {
    double t0 = ThreadCpuSeconds();
    Engine::Instance().Step();
    ms.push_back((ThreadCpuSeconds() - t0) * 1000.0);
    drawn += WorldLayer::renderersDrawnLastFrame();
  }
  Engine::Instance().Shutdown();
  render::Display::Close();

  Figures out;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  out.p50 = sorted[sorted.size() / 2];
  out.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  for (double v : ms) out.mean += v / double(ms.size());
  out.drawnPerFrame = drawn / frames;
  return out;
}

Figures Summarise(std::vector<double> ms) {
  Figures out;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  out.p50 = sorted[sorted.size() / 2];
  out.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  for (double v : ms) out.mean += v / double(ms.size());
  return out;
}

// The real game on map level 6 (the needle game) with the bot playing it, or idle on the
// map. Headless unless `draw` (the software renderer then draws every frame). `attempts`
// and `fired` say what the bot did in the measured frames (until the win).
struct NeedleRun {
  Figures figures;
  int attempts = 0, fired = 0;
};
NeedleRun MeasureNeedleGame(bool playing, bool draw, int frames = 900) {
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.beforeBoot = [] { Settings().SetInt("CurrentProgress", 6); };
  testing_support::GameHarness game(options);
  render::Display::SetDrawEveryFrame(draw);
  game.StepSeconds(1);
  if (playing) {
    chatgame::GameManager::Instance()->StarGameByLevel(6);
    game.StepUntil([&] { return FindObjectOfType<chatgame::ShootNeedles>() != nullptr; }, 3);
    game.StepSeconds(0.5);
    chatgame::Autoplay::Start(7, false);  // misjudges a needle now and then: failed attempts too
  }
  std::vector<double> ms;
  int fired = 0, attempts = 0, lastLeft = 8;
  long long drawn = 0;
  for (int f = 0; f < frames; ++f) {
    double t0 = ThreadCpuSeconds();
    Engine::Instance().Step();
    ms.push_back((ThreadCpuSeconds() - t0) * 1000.0);
    drawn += WorldLayer::renderersDrawnLastFrame();
    if (auto* needles = FindObjectOfType<chatgame::ShootNeedles>()) {
      if (needles->needleLeft() < lastLeft) ++fired;
      lastLeft = needles->needleLeft();
      attempts = needles->attempt();
      if (!needles->IsPlaying()) break;  // won: the rest would be the result panels
    }
  }
  chatgame::Autoplay::Stop();
  render::Display::SetDrawEveryFrame(false);
  NeedleRun run{Summarise(ms), attempts, fired};
  run.figures.drawnPerFrame = drawn / (long long)ms.size();
  return run;
}

// Best of several runs, in milliseconds.
template <class F>
double BestMs(F&& f, int runs = 30) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

}  // namespace

int main() {
  log::SetConsoleEnabled(false);
  Figures emptyHeadless = Measure(Content::Empty, false), worldHeadless = Measure(Content::Everything, false);
  Figures emptyDrawn = Measure(Content::Empty, true), spritesDrawn = Measure(Content::SpritesAndLine, true),
          worldDrawn = Measure(Content::Everything, true);

  std::printf("world_frame_bench: 600 frames, 1080x1920, main-thread CPU ms per frame\n");
  std::printf("  %-38s %8s %8s %8s %8s\n", "", "p50", "p99", "mean", "drawn");
  auto row = [](const char* name, const Figures& f) {
    std::printf("  %-38s %8.3f %8.3f %8.3f %8lld\n", name, f.p50, f.p99, f.mean, f.drawnPerFrame);
  };
  row("empty scene, headless (no draw)", emptyHeadless);
  row("world, headless (no draw)", worldHeadless);
  row("empty scene, drawn (software)", emptyDrawn);
  row("sprites + line, drawn (software)", spritesDrawn);
  row("world with the layer, drawn (software)", worldDrawn);
  std::printf("  drawn p99 over the empty scene's: sprites + line %.2f, with the layer %.2f\n",
              spritesDrawn.p99 / emptyDrawn.p99, worldDrawn.p99 / emptyDrawn.p99);

  NeedleRun mapIdle = MeasureNeedleGame(false, false), needles = MeasureNeedleGame(true, false),
            needlesDrawn = MeasureNeedleGame(true, true);
  row("map, headless (the game idle)", mapIdle.figures);
  row("needle game played, headless", needles.figures);
  row("needle game played, drawn (software)", needlesDrawn.figures);
  std::printf("  needle game: %d needles fired over %d attempt(s); headless p99 %.3f ms (budget 2 ms), %.2f x the map's\n",
              needles.fired, needles.attempts, needles.figures.p99, needles.figures.p99 / mapIdle.figures.p99);

  // The remaining-pixel count of a 1080 x 1920 RGBA layer, and a plain read of the same bytes.
  std::vector<uint8_t> layer(size_t(1080) * 1920 * 4, 200);
  for (size_t i = 3; i < layer.size(); i += 4 * 7) layer[i] = 0;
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
  std::printf("  count 1080x1920 RGBA: %.3f ms, plain read %.3f ms, speed ratio %.2f\n", countMs, readMs, readMs / countMs);
  return 0;
}
