// Frame-stepped routines on C++20 coroutines.
//
//   engine::Routine Blink(Image* image) {
//     for (int i = 0; i < 3; ++i) { image->SetEnabled(!image->enabled()); co_await engine::WaitForSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(image));
//
// A routine runs at once up to its first wait, then resumes once per frame after Update,
// in start order. Waits: NextFrame, WaitForSeconds (scaled), WaitForSecondsRealtime,
// WaitForFixedUpdate, WaitUntil, and awaiting a child routine. Every wait lasts at least
// until the next frame. Destroying the owner destroys the coroutine frame (locals run
// their destructors), so a routine never touches a dead object.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Realtime, FixedUpdate, Until };
  Kind kind = Kind::None;
  double until = 0;  // end time for Seconds / Realtime
  int frame = 0;     // frame in which the wait began
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle child;   // the routine this one awaits, if any
    Handle parent;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  struct ChildAwaiter {
    explicit ChildAwaiter(Handle child) : m_Child(child) {}
    bool await_ready() const { return !m_Child || m_Child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() {}
    Handle m_Child;
  };

  Routine() = default;
  explicit Routine(Handle h) : m_Handle(h) {}
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return bool(m_Handle); }
  bool done() const { return !m_Handle || m_Handle.done(); }
  Handle handle() const { return m_Handle; }
  Handle release() { return std::exchange(m_Handle, {}); }

  // co_await ChildRoutine(): the child starts at once; the parent continues when it ends.
  ChildAwaiter operator co_await() && { return ChildAwaiter(m_Handle); }
  ChildAwaiter operator co_await() & { return ChildAwaiter(m_Handle); }

 private:
  Handle m_Handle;
};

// Identifies a started routine; 0 means none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Base of the simple waits: records itself in the awaiting routine's promise.
struct WaitAwaiter {
  explicit WaitAwaiter(RoutineWait w) : m_Wait(std::move(w)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const {}
  RoutineWait m_Wait;
};

struct NextFrame : WaitAwaiter {
  NextFrame();
};
struct WaitForSeconds : WaitAwaiter {
  explicit WaitForSeconds(float seconds);
};
struct WaitForSecondsRealtime : WaitAwaiter {
  explicit WaitForSecondsRealtime(float seconds);
};
struct WaitForFixedUpdate : WaitAwaiter {
  WaitForFixedUpdate();
};
struct WaitUntil : WaitAwaiter {
  explicit WaitUntil(std::function<bool()> predicate);
};

namespace routines {

// The scheduler behind Component::StartRoutine; the engine drives it.
RoutineHandle Start(Component* owner, Routine routine);
void Stop(RoutineHandle handle);
void StopAllOf(const Component* owner);
bool IsRunning(RoutineHandle handle);
int RunningCount();
void ResumeDue();          // the routine step of a frame
void ResumeFixedWaiters(); // after each fixed step
void Clear();              // engine shutdown
// Real seconds until some routine is due (0: one waits for the next frame or a predicate;
// frame_pacing's kNever: none waits).
double SecondsUntilDue();

}  // namespace routines
}  // namespace engine
