#include "engine/core/task_runner.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// Work in flight over every runner, so shutdown can wait for it.
std::mutex g_AllMutex;
std::condition_variable g_AllDone;
int g_InFlight = 0;

void EnsureShutdownWait() {
  static bool added = false;
  if (added) return;
  added = true;
  // Results still coming are queued before the scene goes and dropped with their runners.
  Engine::Instance().AddSystem(FramePhase::Shutdown, "tasks", [] { TaskRunner::WaitForAllWork(); });
}

}  // namespace

struct TaskRunner::Flight {
  std::unique_ptr<Job> job;
  std::thread thread;
  std::string error;  // what the work threw, if it did
  bool delivered = false;  // main thread only: the result went out or was dropped
  bool ownerGone = false;  // main thread only
  mutable std::mutex mutex;
  mutable std::condition_variable cv;
  bool workDone = false;  // under mutex

  // Normally the main thread joined already; a queue never drained again (the process
  // ending) still must not leave a joinable thread behind.
  ~Flight() {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id()) thread.detach();
    else thread.join();
  }
};

TaskRunner::TaskRunner() = default;

TaskRunner::~TaskRunner() {
  if (m_Current) m_Current->ownerGone = true;
}

bool TaskRunner::busy() const { return m_Current && !m_Current->delivered; }

bool TaskRunner::Start(std::unique_ptr<Job> job) {
  if (busy()) return false;
  EnsureShutdownWait();
  auto flight = std::make_shared<Flight>();
  flight->job = std::move(job);
  {
    std::lock_guard lock(g_AllMutex);
    ++g_InFlight;
  }
  try {
    flight->thread = std::thread([flight] {
      try {
        flight->job->RunWork();
      } catch (const std::exception& e) {
        flight->error = e.what();
      } catch (...) {
        flight->error = "unknown exception";
      }
      // The queue holds the flight from here on; the main thread joins this thread, then
      // delivers or drops the result.
      main_thread::Post([flight] {
        if (flight->thread.joinable()) flight->thread.join();
        flight->delivered = true;
        if (!flight->error.empty()) log::Error("Background task failed: {}", flight->error);
        else if (!flight->ownerGone) flight->job->RunDone();
        flight->job.reset();  // what the work and callback hold goes on the main thread
      });
      {
        std::lock_guard lock(flight->mutex);
        flight->workDone = true;
      }
      flight->cv.notify_all();
      {
        std::lock_guard lock(g_AllMutex);
        --g_InFlight;
      }
      g_AllDone.notify_all();
    });
  } catch (const std::system_error& e) {
    log::Error("Background task not started: {}", e.what());
    std::lock_guard lock(g_AllMutex);
    --g_InFlight;
    return false;
  }
  if (m_Current) m_Current->ownerGone = true;  // delivered already; nothing to drop
  m_Current = std::move(flight);
  return true;
}

void TaskRunner::WaitForWork() const {
  if (!m_Current) return;
  std::unique_lock lock(m_Current->mutex);
  m_Current->cv.wait(lock, [&] { return m_Current->workDone; });
}

void TaskRunner::WaitForAllWork() {
  std::unique_lock lock(g_AllMutex);
  g_AllDone.wait(lock, [] { return g_InFlight == 0; });
}

int TaskRunner::workInFlight() {
  std::lock_guard lock(g_AllMutex);
  return g_InFlight;
}

}  // namespace engine
