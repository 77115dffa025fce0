// Main-thread frame time of the real game (headless, fixed clock, level 1 after the loading
// scene) while its settings download meets a misbehaving server, next to the same game
// offline in the same run: a stuck or flooding server must not show in the frame loop.
// 1200 frames a case (20 s of game time: one 15 s stall and its retry), the first 240
// (boot, loading scene, first scene load) left out.
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "tests/support/fault_server.h"
#include "tests/support/game_harness.h"
#include "tests/support/service_url_variable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::Fault;

struct Figures {
  double p50 = 0, p99 = 0, max = 0;  // milliseconds
};

Figures Measure(std::optional<Fault> fault) {
  std::optional<testing_support::FaultServer> server;
  std::string url;
  if (fault) {
    server.emplace(*fault);
    server->trickleBody = std::string(4000, ' ') + "{}";
    server->trickleGap = std::chrono::milliseconds(5);
    server->Start();
    url = server->Url();
  }
  testing_support::HarnessOptions options;
  options.beforeBoot = [url] {
    if (!url.empty()) engine::Settings().SetString("WebServiceBaseUrl", url);
  };
  testing_support::GameHarness game(options);
  std::vector<double> frames;
  for (int i = 0; i < 1200; ++i) {
    auto begin = std::chrono::steady_clock::now();
    game.Step();
    if (i >= 240) frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(frames.begin(), frames.end());
  Figures f;
  f.p50 = frames[frames.size() / 2];
  f.p99 = frames[frames.size() * 99 / 100];
  f.max = frames.back();
  return f;
}

}  // namespace

int main() {
  engine::log::SetConsoleEnabled(false);
  testing_support::ServiceUrlVariable noVariable(nullptr);
  struct Case {
    const char* name;
    std::optional<Fault> fault;
  } cases[] = {
      {"offline (baseline)", std::nullopt},  {"never answers", Fault::NeverAnswers},
      {"answers 500", Fault::Answers500},     {"trickles", Fault::Trickles},
      {"closes at once", Fault::ClosesAtOnce}, {"sends 50 MB", Fault::Sends50MB},
  };
  Figures baseline;
  std::printf("%-20s %9s %9s %9s %12s\n", "server", "p50 ms", "p99 ms", "max ms", "p99/baseline");
  for (const Case& c : cases) {
    Figures f = Measure(c.fault);
    if (!c.fault) baseline = f;
    std::printf("%-20s %9.3f %9.3f %9.3f %12.2f\n", c.name, f.p50, f.p99, f.max, f.p99 / baseline.p99);
  }
  return 0;
}
