// Chat list scroll cost: the real chat screen with 30 and with 300 bubbles (texts of both
// sides and a picture every tenth), scrolled up and down at 12 canvas units a frame for
// 600 frames. Prints main-thread CPU per frame (mean, p50, p99) for both and their ratio,
// headless as scripted runs go (frames drawn only for screenshots; goals: p99 ≤ 2 ms, the
// 300-bubble list ≤ 1.2 × the 30-bubble one), and again drawing every frame with SDL's
// software renderer (bound by its pixel fill, for reference). Each measured sweep follows
// one unmeasured sweep over the same path, so every bubble has been rasterised once.
#include "base/view_manager.h"
#include "chat/game_view_controller.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/state_graph_loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

const char* kLines[] = {
    "今天下班路上看到一只橘猫，它一直跟着我走了好远。",
    "哈哈，那你要不要把它带回家？",
    "我也想啊，可是房东不让养宠物，只能每天去喂它了！",
    "好吧～下次带我一起去看看它呀。",
    "没问题，周末一起去公园散步吧，顺便给它买点小鱼干。",
    "好",
    "你上次说的那家咖啡馆，我去过了，窗边的位置真的很舒服。",
};

struct Figures {
  double mean = 0, p50 = 0, p99 = 0;
};

struct Result {
  int bubbles = 0;
  Figures headless, drawn;
};

Figures Summarise(std::vector<double> frames) {
  Figures f;
  std::sort(frames.begin(), frames.end());
  for (double t : frames) f.mean += t / double(frames.size());
  f.p50 = frames[frames.size() / 2];
  f.p99 = frames[frames.size() * 99 / 100];
  return f;
}

Result Run(int bubbles) {
  testing_support::HarnessOptions options;
  options.startScene = 1;  // the map; the level is launched from there as a player would
  testing_support::GameHarness game(options);
  using namespace chatgame;
  auto graph = LoadStateGraph(
      R"({"nodes":[{"id":"q","bubbleType":"带选项的消息","content":"在吗？","optA":"在","a":["e"]},{"id":"e","bubbleType":"结算"}]})",
      "Level_1002", [](std::string_view, std::string_view) {});
  for (auto& file : DataManager::Instance()->levelFiles)
    if (file && FirstNumberIn(file->name()) == 1002) file = graph;
  // Level 2: no first-level hint over the list.
  engine::Settings().SetInt("CurrentProgress", 2);
  GameManager::Instance()->StarGameByLevel(2);
  game.StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 2; }, 5);
  game.StepSeconds(0.5);
  GameViewController* view = ViewManager::GetViewController<GameViewController>();
  view->OnClickIntro();
  game.StepSeconds(3);  // the question and its button are up: the level waits
  for (int i = 1; i < bubbles; ++i) {
    bool mine = i % 3 == 1;
    if (i % 10 == 5) view->InsertMsg(false, "图片：校门口的樱花树");
    else view->InsertMsg(mine, std::to_string(i) + "．" + kLines[i % 7]);
  }
  game.StepSeconds(1);

  engine::ScrollRect* list = view->scrollRect.get();
  float hidden = list->content()->rect().height - list->rectTransform()->rect().height;
  std::vector<double> frames;
  auto sweep = [&](bool measure) {
    float offset = 0, step = 12;
    for (int f = 0; f < 600; ++f) {
      offset += step;
      if (offset > hidden || offset < 0) {
        step = -step;
        offset += 2 * step;
      }
      list->SetVerticalNormalizedPosition(1 - offset / hidden);
      double t0 = ThreadCpuSeconds();
      engine::Engine::Instance().Step();
      if (measure) frames.push_back((ThreadCpuSeconds() - t0) * 1000.0);
    }
  };
  Result r;
  r.bubbles = bubbles;
  sweep(false);
  sweep(true);
  r.headless = Summarise(frames);
  frames.clear();
  engine::render::Display::SetDrawEveryFrame(true);
  sweep(false);
  sweep(true);
  engine::render::Display::SetDrawEveryFrame(false);
  r.drawn = Summarise(frames);
  return r;
}

}  // namespace

int main() {
  engine::log::SetConsoleEnabled(false);
  Result small = Run(30);
  Result large = Run(300);
  std::printf("chat_scroll_bench: the chat screen scrolled 600 frames, 1080x1920, main-thread CPU ms per frame\n");
  std::printf("  %-22s %7s  %8s  %8s  %8s\n", "", "bubbles", "mean", "p50", "p99");
  for (const Result& r : {small, large})
    std::printf("  %-22s %7d  %8.3f  %8.3f  %8.3f\n", "headless", r.bubbles, r.headless.mean, r.headless.p50, r.headless.p99);
  for (const Result& r : {small, large})
    std::printf("  %-22s %7d  %8.3f  %8.3f  %8.3f\n", "drawing every frame", r.bubbles, r.drawn.mean, r.drawn.p50, r.drawn.p99);
  std::printf("  headless ratio 300/30 mean: %.3f, p99: %.3f (goal <= 1.2)\n", large.headless.mean / small.headless.mean,
              large.headless.p99 / small.headless.p99);
  std::printf("  headless p99 with 300 bubbles: %.3f ms (goal <= 2 ms)\n", large.headless.p99);
  std::printf("  drawing ratio 300/30 mean: %.3f\n", large.drawn.mean / small.drawn.mean);
  return 0;
}
