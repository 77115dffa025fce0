// Cost per frame of animating and drawing 20 skeletons of 30 bones each on the main
// thread: the animation state's update, the pose (with cross-fades every second), the
// triangles built and handed to the renderer. The baseline is the same number of quads,
// already in screen space, handed to the renderer as they are. The renderer queues the
// triangles as a window's accelerated renderer does (the GPU fills them); what SDL's
// software rasteriser then spends filling them (headless runs only) is shown apart.
//
//   build/<dir>/bench/skeleton_bench
#include "engine/core/log.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_replay.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_player.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr int kSkeletons = 20, kBones = 30, kFrames = 1200;

// Three chains of ten bones from the root, a slot with a sprite on every bone, and two
// looping animations keying every bone's rotation, translation and scale and every slot's
// colour, with bezier curves.
std::string SkeletonFile() {
  nlohmann::ordered_json doc;
  doc["bones"].push_back({{"name", "b0"}});
  for (int i = 1; i < kBones; ++i) {
    int parent = i <= 3 ? 0 : i - 3;
    doc["bones"].push_back({{"name", "b" + std::to_string(i)}, {"parent", "b" + std::to_string(parent)}, {"x", 6}, {"y", 14}});
  }
  for (int i = 0; i < kBones; ++i) {
    std::string b = "b" + std::to_string(i);
    doc["slots"].push_back({{"name", b}, {"bone", b}, {"attachment", "part"}});
    doc["attachments"][b]["part"] = {{"sprite", i % 2 ? "a" : "b"}};
  }
  for (const char* name : {"sway", "bounce"}) {
    float k = name[0] == 's' ? 1.0f : -1.5f;
    auto& a = doc["animations"][name];
    for (int i = 0; i < kBones; ++i) {
      std::string b = "b" + std::to_string(i);
      nlohmann::ordered_json curve = {0.42, 0, 0.58, 1};
      a["bones"][b]["rotate"] = {{{"time", 0}, {"angle", 0}, {"curve", curve}}, {{"time", 0.5}, {"angle", 8 * k}, {"curve", curve}},
                                 {{"time", 1}, {"angle", 0}}};
      a["bones"][b]["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.5}, {"x", 2 * k}, {"y", 1}}, {{"time", 1}, {"x", 0}, {"y", 0}}};
      a["bones"][b]["scale"] = {{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 0.5}, {"x", 1.05}, {"y", 0.95}}, {{"time", 1}, {"x", 1}, {"y", 1}}};
      a["slots"][b]["color"] = {{{"time", 0}, {"color", "#FFFFFF"}}, {{"time", 1}, {"color", "#FFE0E8"}}};
    }
  }
  doc["mix"] = {{"default", 0.25}};
  return doc.dump();
}

struct Figures {
  double p50 = 0, p99 = 0;
};

Figures Percentiles(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2] * 1e3, v[std::min(v.size() - 1, v.size() * 99 / 100)] * 1e3};
}

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

}  // namespace

int main() {
  log::SetConsoleEnabled(false);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  // A renderer made for a window reads the batching hint (one made on a surface does not).
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1080, 1920, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  render::SetCurrentRenderer(renderer);
  // Drawing records into a list; the display replays it onto the renderer.
  render::DrawList list;
  list.Reset(1080, 1920);
  render::DrawContext dc(list, 1080, 1920);
  render::ReplayStats stats;
  auto replay = [&] {
    render::Replay(list, renderer, nullptr, SDL_Color{0, 0, 0, 255}, nullptr, stats);
    SDL_RenderFlush(renderer);
    list.Reset(1080, 1920);
  };

  std::vector<uint8_t> px(64 * 32 * 4, 255);
  auto texture = Texture::FromPixels(64, 32, px, "parts");
  std::vector<std::shared_ptr<Sprite>> sprites{Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.2f}, 100, {}, "a"),
                                               Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.2f}, 100, {}, "b")};
  auto data = SkeletonJson::Parse(SkeletonFile(), "bench", sprites);
  std::vector<SkeletonPlayer> players(kSkeletons);
  for (int i = 0; i < kSkeletons; ++i) {
    players[size_t(i)].SetData(data);
    players[size_t(i)].SetAnimationName(i % 2 ? "sway" : "bounce");
  }
  auto place = [](int i) { return Affine2D::TRS({120.0f + float(i % 5) * 200, 200.0f + float(i / 5) * 420}, 0, {1, 1}); };

  std::vector<double> evaluate, draw, raster, baseline;
  SkeletonMesh mesh;
  std::vector<SkeletonMesh> frozen(kSkeletons);
  for (int f = 0; f < kFrames; ++f) {
    if (f % 60 == 0)  // a cross-fade in flight a quarter of the time
      for (int i = 0; i < kSkeletons; ++i) players[size_t(i)].SetAnimationName((f / 60 + i) % 2 ? "sway" : "bounce");
    auto t0 = Clock::now();
    for (auto& p : players) {
      p.Update(1.0f / 60);
      p.Posed();
    }
    double e = Since(t0);
    list.Reset(1080, 1920);
    auto t1 = Clock::now();
    for (int i = 0; i < kSkeletons; ++i) DrawSkeleton(dc, players[size_t(i)].Posed(), place(i), Color::White());
    double d = Since(t1);
    auto t2 = Clock::now();
    replay();
    double r = Since(t2);
    evaluate.push_back(e);
    draw.push_back(e + d);
    raster.push_back(r);
    if (f == 0)
      for (int i = 0; i < kSkeletons; ++i) BuildSkeletonMesh(players[size_t(i)].Posed(), place(i), Color::White(), frozen[size_t(i)]);
    auto t3 = Clock::now();
    for (const SkeletonMesh& m : frozen)
      for (const SkeletonMesh::Batch& b : m.batches)
        dc.DrawTriangles(b.texture, std::span(m.vertices).subspan(size_t(b.firstVertex), size_t(b.vertexCount)),
                         std::span(m.indices).subspan(size_t(b.firstIndex), size_t(b.indexCount)));
    baseline.push_back(Since(t3));
    replay();
  }
  Figures fe = Percentiles(evaluate), fd = Percentiles(draw), fr = Percentiles(raster), fb = Percentiles(baseline);
  std::printf("%d skeletons x %d bones (%zu quads), %d frames\n", kSkeletons, kBones, size_t(kSkeletons) * kBones, kFrames);
  std::printf("  update + pose             p50 %.3f ms  p99 %.3f ms\n", fe.p50, fe.p99);
  std::printf("  update + pose + draw      p50 %.3f ms  p99 %.3f ms   (budget 1 ms)\n", fd.p50, fd.p99);
  std::printf("  baseline: the same quads handed over as they are  p50 %.3f ms  (ratio %.2f)\n", fb.p50, fd.p50 / fb.p50);
  std::printf("  headless only: SDL's software rasteriser filling them  p50 %.3f ms  p99 %.3f ms\n", fr.p50, fr.p99);
  texture.reset();
  sprites.clear();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return fd.p99 <= 1.0 ? 0 : 1;
}
