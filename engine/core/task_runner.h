// Work on a worker thread whose result comes back on the main thread, through the
// main-thread queue (so at the end of the frame the work finished in, or a later one).
// One task in flight per runner: Run refuses while one is. A runner destroyed before its
// result arrives drops the result, so the callback never reaches a destroyed owner; keep
// the runner as a member of whatever the callback touches. The work itself must touch
// nothing of the main thread's: hand it its own copy of the data.
//
//   engine::TaskRunner m_Counter;                                   // a member
//   m_Counter.Run([pixels = std::move(m_Snapshot)]() mutable {      // the work owns its data
//                   size_t left = engine::CountPixelsWithAlpha(pixels);
//                   return std::pair{left, std::move(pixels)};      // and hands it back
//                 },
//                 [this](auto result) {                             // main thread
//                   m_Snapshot = std::move(result.second);
//                   if (result.first < m_Limit) Win();
//                 });
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class TaskRunner {
 public:
  TaskRunner();
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Starts `work()` on a worker thread; `done(result)` (or `done()` for work without a
  // result) then runs on the main thread. False, and nothing runs, while a task is in
  // flight or when no thread can be started. Work that throws is logged and its `done`
  // skipped. Call from the main thread.
  template <class Work, class Done>
  bool Run(Work work, Done done);

  // A task is in flight: started and its result not yet delivered or dropped.
  bool busy() const;
  // Blocks until the work in flight, if any, has finished and its result is queued.
  void WaitForWork() const;

  // Blocks until the work of every runner has finished (engine shutdown, tests).
  static void WaitForAllWork();
  static int workInFlight();

  // ---- type erasure ----
  struct Job {
    virtual ~Job() = default;
    virtual void RunWork() = 0;  // worker thread
    virtual void RunDone() = 0;  // main thread
  };

 private:
  struct Flight;
  bool Start(std::unique_ptr<Job> job);
  std::shared_ptr<Flight> m_Current;  // the task in flight, shared with its worker
};

namespace detail {
template <class W, class D, class R = std::invoke_result_t<W&>>
struct TaskJob final : TaskRunner::Job {
  TaskJob(W w, D d) : work(std::move(w)), done(std::move(d)) {}
  void RunWork() override {
    if constexpr (std::is_void_v<R>) work();
    else result.emplace(work());
  }
  void RunDone() override {
    if constexpr (std::is_void_v<R>) done();
    else done(std::move(*result));
  }
  W work;
  D done;
  std::optional<std::conditional_t<std::is_void_v<R>, char, R>> result;
};
}  // namespace detail

template <class Work, class Done>
bool TaskRunner::Run(Work work, Done done) {
  return Start(std::make_unique<detail::TaskJob<Work, Done>>(std::move(work), std::move(done)));
}

}  // namespace engine
