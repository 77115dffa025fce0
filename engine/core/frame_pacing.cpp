#include "engine/core/frame_pacing.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine::pacing {
namespace {

struct Source {
  int id;
  std::function<double()> until;
};

std::vector<Source> g_Sources;
int g_NextId = 1;
bool g_KeepAwake = false;
std::atomic<bool> g_Woken{false};
std::function<void(double)> g_Wait;
std::atomic<void (*)()> g_Wake{nullptr};

// Without a window to wait on (no display): a plain sleep that a post can cut short.
std::mutex g_SleepMutex;
std::condition_variable g_SleepWake;

}  // namespace

int AddSource(std::function<double()> secondsUntilNeeded) {
  int id = g_NextId++;
  g_Sources.push_back({id, std::move(secondsUntilNeeded)});
  return id;
}

void RemoveSource(int id) {
  std::erase_if(g_Sources, [id](const Source& s) { return s.id == id; });
}

void KeepAwake() { g_KeepAwake = true; }

void WakeFromAnyThread() {
  g_Woken.store(true);
  g_SleepWake.notify_all();
  if (auto wake = g_Wake.load()) wake();  // thread-safe itself (an SDL event)
}

void SetWaiter(std::function<void(double)> wait, void (*wake)()) {
  g_Wait = std::move(wait);
  g_Wake.store(wake);
}

double SecondsUntilNeeded(double cap) {
  bool awake = g_KeepAwake || g_Woken.exchange(false);
  g_KeepAwake = false;
  if (awake) return 0;
  double wait = cap;
  // Index loop: a source may add or remove sources.
  for (size_t i = 0; i < g_Sources.size() && wait > 0; ++i) {
    auto until = g_Sources[i].until;
    wait = std::min(wait, until ? std::max(0.0, until()) : cap);
  }
  return wait;
}

void Wait(double seconds) {
  if (seconds <= 0) return;
  if (g_Wait) {
    g_Wait(seconds);
    return;
  }
  std::unique_lock lock(g_SleepMutex);
  g_SleepWake.wait_for(lock, std::chrono::duration<double>(seconds), [] { return g_Woken.load(); });
}

}  // namespace engine::pacing
