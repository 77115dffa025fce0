// Scroll list cost: a vertical list of 50 and of 1000 text bubbles scrolled headless for
// 600 frames, drawing every frame. Prints main-thread CPU per frame for both, their ratio
// (goal ≤ 1.2) and text rasterisations per frame (goal 0 once every bubble on the path was
// seen: the second sweep over the same path).
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui.h"
#include "tests/support/ui_fixture.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts only the CPU time of the calling thread, so time spent sleeping or waiting and work done
// on other threads stay out of the figures. Only the difference between two readings means
// anything.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

const char* kLines[] = {
    "今天下班路上看到一只橘猫，它一直跟着我走了好远。",
    "哈哈，那你要不要把它带回家？",
    "我也想啊，可是我家房东不让养宠物，只能每天去喂它了！",
    "好吧～下次带我一起去看看它呀。",
    "没问题，周末一起去公园散步吧，顺便给它买点小鱼干。",
};

// The CPU and drawn figures come from the second sweep. The first sweep gives an average per
// frame, while the second gives a raw total over its 600 frames, which main divides when printing.
struct ListResult {
  double cpuPerFrameMs = 0;
  double firstSweepRasterPerFrame = 0;
  long long secondSweepRasterizations = 0;
  long long drawnPerFrame = 0;
};

// Boots the engine, builds the list, sweeps it twice and shuts everything down again, so each list
// size is measured in a scene of its own.
ListResult Run(int bubbles) {
  SceneManager::Register(0, "Bench", [](Scene&) {});
  EngineConfig config;
  config.fixedClock = true;
  Engine::Instance().Boot(config, 0);
  render::DisplayDesc desc;
  desc.drawEveryFrame = true;
  render::Display::Open(desc);
  auto round = testing_support::RoundedSprite();

  ui::CreateEventSystem();
  RectTransform* canvas = ui::CreateCanvas("Canvas");
  RectTransform* view = ui::CreateUIObject("List", canvas);
  view->Stretch();
  view->gameObject()->AddComponent<Image>()->SetColor(Color::Hex(0xF4F1F8));
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* content = ui::CreateUIObject("Content", view);
  // Anchored along the view's top edge with a top pivot: the width follows the view, and added
  // height grows downwards from the top.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(24);
  column->SetPadding({48, 48, 24, 24});
  // The column sets the bubbles' heights but not their widths: each keeps its 720 units, while its
  // height follows from its own layout group and text.
  column->SetChildControlSize(false, true);
  column->SetChildForceExpand(false, false);
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < bubbles; ++i) {
    RectTransform* bubble = ui::CreateUIObject("Bubble", content);
    bubble->SetSizeDelta({720, 100});
    auto* img = bubble->gameObject()->AddComponent<Image>();
    img->SetSprite(round);
    img->SetType(ImageType::Sliced);
    img->SetColor(i % 2 ? Color::Hex(0xFF8FB1) : Color::White());
    bubble->gameObject()->AddComponent<Button>();
    auto* group = bubble->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({36, 36, 28, 28});
    group->SetChildControlSize(true, true);
    RectTransform* textRt = ui::CreateUIObject("Text", bubble);
    auto* text = textRt->gameObject()->AddComponent<Text>();
    // The number in front makes every text different. With the five lines alone, 1000 bubbles
    // would need no more distinct texts than 50 do.
    text->SetText(std::to_string(i + 1) + "．" + kLines[i % 5]);
    text->SetFontSize(44);
    text->SetColor(i % 2 ? Color::White() : Color::Hex(0x2B2640));
  }
  scroll->SetContent(content);
  // Layout has to run before the heights are read below, since the content's height comes from its
  // fitter.
  ui::UpdateLayout(content->gameObject());
  Engine::Instance().Step();

  // The same path for both lists: 12 canvas units a frame from the top.
  float viewH = view->rect().height;
  // The distance the content can travel, which turns units into a normalized position. At frame
  // 100 the offset is 1200: with 6000 hidden the position is 0.8, with 120000 it is 0.99, yet both
  // lists have moved equally far.
  float hidden = content->rect().height - viewH;
  auto sweep = [&](double& cpu, long long& rasters, long long& drawn) {
    // The jump back to the top gets a frame of its own before the counters are read, so its cost
    // is not charged to the sweep.
    scroll->SetVerticalNormalizedPosition(1);
    Engine::Instance().Step();
    long long r0 = TextCache::rasterizations();
    double t0 = ThreadCpuSeconds();
    drawn = 0;
    for (int f = 0; f < 600; ++f) {
      float offset = 12.0f * float(f);
      scroll->SetVerticalNormalizedPosition(1 - offset / hidden);
      Engine::Instance().Step();
      drawn += ui::detail::graphicsDrawnLastFrame();
    }
    cpu = ThreadCpuSeconds() - t0;
    rasters = TextCache::rasterizations() - r0;
  };
  ListResult result;
  double cpu1, cpu2;
  long long rasters1, rasters2, drawn;
  sweep(cpu1, rasters1, drawn);
  // Overwrites the drawn count of the first sweep; cpu1 is not reported, as that pass includes
  // first-time rasterisation.
  sweep(cpu2, rasters2, drawn);
  result.firstSweepRasterPerFrame = double(rasters1) / 600.0;
  result.secondSweepRasterizations = rasters2;
  result.cpuPerFrameMs = cpu2 / 600.0 * 1000.0;
  // Integer division: the fraction is dropped.
  result.drawnPerFrame = drawn / 600;

  Engine::Instance().Shutdown();
  render::Display::Close();
  return result;
}

}  // namespace

int main() {
  engine::log::SetConsoleEnabled(false);
  ListResult small = Run(50);
  ListResult large = Run(1000);
  std::printf("ui_scroll_bench: 600 frames headless 1080x1920, drawing every frame\n");
  std::printf("  %5s  %12s  %12s  %20s  %20s\n", "cells", "cpu ms/frame", "drawn/frame", "raster/frame sweep1",
              "rasters sweep2");
  for (auto [n, r] : {std::pair{50, small}, std::pair{1000, large}})
    std::printf("  %5d  %12.3f  %12lld  %20.3f  %20lld\n", n, r.cpuPerFrameMs, r.drawnPerFrame, r.firstSweepRasterPerFrame,
                r.secondSweepRasterizations);
  double ratio = large.cpuPerFrameMs / small.cpuPerFrameMs;
  std::printf("  ratio 1000/50 cpu per frame: %.3f (goal <= 1.2)\n", ratio);
  // A few stray rasterisations still show here: 3 in the sweep print as 0.005.
  std::printf("  steady-state rasterisations per frame: %.3f (goal 0)\n", double(large.secondSweepRasterizations) / 600.0);
  // The goals are only printed; the exit code is 0 whether or not they are met.
  return 0;
}
