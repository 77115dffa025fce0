/*
 * Queues callables under a mutex for the main thread and compares thread ids to tell whether the
 * caller is on it; Post also wakes a waiting window loop so the work is not held up.
 */
#include "engine/core/main_thread.h"

#include "engine/core/frame_pacing.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine::main_thread {
namespace {

std::mutex g_Mutex;
std::vector<std::function<void()>> g_Queue;
std::thread::id g_MainId = std::this_thread::get_id();

}  // namespace

void Post(std::function<void()> work) {
  {
    std::lock_guard lock(g_Mutex);
    g_Queue.push_back(std::move(work));
  }
  pacing::WakeFromAnyThread();  // a waiting window loop comes round to drain it
}

void Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_Mutex);
    // Swapping lets the work run with the mutex released; a callable that calls Post would
    // otherwise lock the same mutex twice.
    batch.swap(g_Queue);
  }
  for (auto& work : batch) {
    if (work) work();
  }
}

void MarkMainThread() { g_MainId = std::this_thread::get_id(); }
bool IsMainThread() { return std::this_thread::get_id() == g_MainId; }

}  // namespace engine::main_thread
