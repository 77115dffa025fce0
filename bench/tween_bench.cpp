// Cost of stepping tweens, next to a hand-written loop that does the same arithmetic and
// setter calls (the floor any tween library pays), plus the cost of a tween's whole life.
//
//   build/<dir>/bench/tween_bench
#include "engine/anim/tween_manager.h"
#include "engine/anim/tween_state.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTweens = 2000;
constexpr int kFrames = 2000;
constexpr double kDt = 1.0 / 60;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The baseline: the same values, easing and std::function setters, no bookkeeping.
struct Plain {
  double elapsed = 0;
  float from = 0, to = 1;
  std::function<void(float)> setter;
};

}  // namespace

int main() {
  engine::log::SetConsoleEnabled(false);
  auto& manager = engine::TweenManager::Instance();
  std::vector<float> sink(kTweens);

  // ---- steady state: many long tweens stepping ----
  for (int i = 0; i < kTweens; ++i)
    engine::tweens::Float([&sink, i](float v) { sink[size_t(i)] = v; }, 0, 1, 1e6f).SetEase(engine::Ease::OutQuad);
  int frame = 1;
  auto begin = Clock::now();
  for (int f = 0; f < kFrames; ++f) manager.Advance(kDt, kDt, frame++);
  double tweenSeconds = Seconds(begin);
  manager.Clear();

  std::vector<Plain> plain(kTweens);
  for (int i = 0; i < kTweens; ++i) plain[size_t(i)].setter = [&sink, i](float v) { sink[size_t(i)] = v; };
  begin = Clock::now();
  for (int f = 0; f < kFrames; ++f)
    for (auto& p : plain) {
      p.elapsed += kDt;
      float k = engine::EaseValue(engine::Ease::OutQuad, float(p.elapsed / 1e6));
      p.setter(p.from + (p.to - p.from) * k);
    }
  double plainSeconds = Seconds(begin);

  // ---- churn: short tweens made, stepped to their end and removed ----
  int completes = 0;
  begin = Clock::now();
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < 100; ++i)
      engine::tweens::Float([&sink, i](float v) { sink[size_t(i)] = v; }, 0, 1, 0.1f).OnComplete([&] { ++completes; });
    for (int f = 0; f < 7; ++f) manager.Advance(kDt, kDt, frame++);
  }
  double churnSeconds = Seconds(begin);

  double perTweenStep = tweenSeconds / (double(kTweens) * kFrames) * 1e9;
  double perPlainStep = plainSeconds / (double(kTweens) * kFrames) * 1e9;
  std::printf("%d tweens x %d frames\n", kTweens, kFrames);
  std::printf("%-34s %10.1f ns\n", "tween step (each, per frame)", perTweenStep);
  std::printf("%-34s %10.1f ns\n", "hand-written loop (baseline)", perPlainStep);
  std::printf("ratio tween / baseline:            %10.2f\n", perTweenStep / perPlainStep);
  std::printf("%-34s %10.2f ms (%.1f%% of a 60 Hz frame)\n", "one frame of 2000 tweens", tweenSeconds / kFrames * 1e3,
              tweenSeconds / kFrames * 60 * 100);
  std::printf("%-34s %10.1f us (%d completed)\n", "a 0.1 s tween's whole life", churnSeconds / 20000 * 1e6, completes);
  std::printf("%-34s %10zu bytes + value and callbacks\n", "tween state", sizeof(engine::TweenState));
  return sink[0] > 2 ? 1 : 0;
}
