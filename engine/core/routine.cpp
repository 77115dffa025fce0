// The routine scheduler: one list of running routines in start order, each with its owner.
#include "engine/core/routine.h"

#include "engine/core/component.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

namespace engine {

// ---- coroutine plumbing ----

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // The finished frame stays suspended here, so done() reads true and the owning Routine can still
  // destroy it.
  Handle parent = h.promise().parent;
  if (parent) {
    // Unlinks the child before the parent continues; otherwise leafOf would keep choosing the
    // finished child.
    parent.promise().child = {};
    return parent;
  }
  // With no parent, control returns to whoever resumed the routine.
  return std::noop_coroutine();
}

// Rethrows to tell exception types apart, then swallows the exception. The routine goes on to its
// final suspend, so an awaiting parent continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("A routine stopped with an exception: {}", e.what());
  } catch (...) {
    log::Error("A routine stopped with an unknown exception");
  }
}

// Links both ways: parent lets the child's end resume the awaiting routine, and child lets the
// scheduler find the innermost one.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
  m_Child.promise().parent = parent;
  parent.promise().child = m_Child;
  return m_Child;  // start the child now
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_Handle) m_Handle.destroy();
    m_Handle = std::exchange(other.m_Handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_Handle) m_Handle.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  // Stamped when the routine suspends, not when the wait object is made; isDue compares against
  // this frame.
  m_Wait.frame = Time::frameCount();
  h.promise().wait = std::move(m_Wait);
}

NextFrame::NextFrame() : WaitAwaiter({RoutineWait::Kind::NextFrame, 0, 0, {}}) {}
// The end time is fixed at construction: at time 10, a wait of 1.5 ends at 11.5 on the scaled
// clock.
WaitForSeconds::WaitForSeconds(float seconds)
    : WaitAwaiter({RoutineWait::Kind::Seconds, Time::timeAsDouble() + seconds, 0, {}}) {}
WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : WaitAwaiter({RoutineWait::Kind::Realtime, Time::realtimeAsDouble() + seconds, 0, {}}) {}
WaitForFixedUpdate::WaitForFixedUpdate() : WaitAwaiter({RoutineWait::Kind::FixedUpdate, 0, 0, {}}) {}
WaitUntil::WaitUntil(std::function<bool()> predicate)
    : WaitAwaiter({RoutineWait::Kind::Until, 0, 0, std::move(predicate)}) {}

// ---- scheduler ----

namespace routines {
namespace {

// Float sums of 1/60 s steps must not make a 1.5 s wait one frame late.
constexpr double kTimeEpsilon = 1e-5;

// The raw owner pointer serves only as an identity to compare in StopAllOf; ownerRef is what tells
// whether the owner is still alive.
struct Slot {
  uint64_t id;
  const Component* owner;
  Ref<Component> ownerRef;
  Routine routine;
  bool running = false;
  bool stopRequested = false;
};

// Slots are held by pointer so a Slot* stays valid when a routine starts another one and the
// vector grows.
std::vector<std::unique_ptr<Slot>> g_Slots;
uint64_t g_NextId = 1;

// Follows the chain of awaited children to the innermost routine, the only one that can be resumed
// and whose wait counts.
Routine::Handle leafOf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool isDue(const RoutineWait& w) {
  // A wait begun in frame 10 cannot end before frame 11, even for zero seconds or a predicate that
  // is already true.
  if (Time::frameCount() <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return Time::timeAsDouble() + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::Realtime: return Time::realtimeAsDouble() + kTimeEpsilon >= w.until;
    case RoutineWait::Kind::FixedUpdate: return false;  // resumed by ResumeFixedWaiters
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
  }
  return true;
}

// Resumes the innermost routine of a slot; returns false once the slot is finished.
bool resume(Slot& slot) {
  Routine::Handle top = slot.routine.handle();
  Routine::Handle leaf = leafOf(top);
  // Cleared before resuming, because the routine may record its next wait during the step and that
  // one must survive.
  leaf.promise().wait = {};
  slot.running = true;
  leaf.resume();
  slot.running = false;
  return !top.done() && !slot.stopRequested;
}

void eraseFinished() {
  std::erase_if(g_Slots, [](const std::unique_ptr<Slot>& s) { return !s || s->routine.done() || s->stopRequested; });
}

// A running routine cannot have its frame destroyed beneath it, so it is only flagged. Otherwise
// the slot becomes null but keeps its place, leaving the indices of a ResumeDue loop in progress
// intact.
void stopSlot(std::unique_ptr<Slot>& slot) {
  if (!slot) return;
  if (slot->running) {
    slot->stopRequested = true;  // destroyed after its current step returns
    return;
  }
  slot.reset();  // destroys the coroutine frames, children included
}

}  // namespace

// Returns an empty handle if the routine finishes or is stopped during its first step. With a null
// owner nothing beyond that step runs, as the next ResumeDue drops the slot.
RoutineHandle Start(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  auto slot = std::make_unique<Slot>();
  slot->id = g_NextId++;
  slot->owner = owner;
  slot->ownerRef = owner;
  slot->routine = std::move(routine);
  Slot* raw = slot.get();
  g_Slots.push_back(std::move(slot));
  RoutineHandle handle{raw->id};
  // Run up to the first wait, as a caller expects.
  raw->running = true;
  raw->routine.handle().resume();
  raw->running = false;
  if (raw->routine.done() || raw->stopRequested) {
    // Removes just this slot, not every finished one: Start may be called from a routine that
    // ResumeDue is stepping, and the new slot lies beyond the range being walked, so earlier
    // indices do not shift.
    std::erase_if(g_Slots, [raw](const std::unique_ptr<Slot>& s) { return s.get() == raw; });
    return {};
  }
  return handle;
}

void Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& slot : g_Slots)
    if (slot && slot->id == handle.id) stopSlot(slot);
}

void StopAllOf(const Component* owner) {
  for (auto& slot : g_Slots)
    if (slot && slot->owner == owner) stopSlot(slot);
}

bool IsRunning(RoutineHandle handle) {
  for (auto& slot : g_Slots)
    if (slot && slot->id == handle.id) return !slot->stopRequested && !slot->routine.done();
  return false;
}

int RunningCount() {
  int n = 0;
  for (auto& slot : g_Slots)
    if (slot && !slot->stopRequested && !slot->routine.done()) ++n;
  return n;
}

void ResumeDue() {
  // Routines started during this step wait for the next frame: walk only what exists now.
  size_t count = g_Slots.size();
  for (size_t i = 0; i < count; ++i) {
    Slot* slot = g_Slots[i].get();
    if (!slot || slot->stopRequested || slot->routine.done()) continue;
    if (!slot->ownerRef) {  // owner gone without telling us: drop the frame
      g_Slots[i].reset();
      continue;
    }
    if (!isDue(leafOf(slot->routine.handle()).promise().wait)) continue;
    resume(*slot);
  }
  // Erasing waits until the walk is over, since it shifts the indices.
  eraseFinished();
}

void ResumeFixedWaiters() {
  size_t count = g_Slots.size();
  for (size_t i = 0; i < count; ++i) {
    Slot* slot = g_Slots[i].get();
    // Slots whose owner has died are only skipped here; ResumeDue drops them.
    if (!slot || slot->stopRequested || slot->routine.done() || !slot->ownerRef) continue;
    const RoutineWait& w = leafOf(slot->routine.handle()).promise().wait;
    if (w.kind != RoutineWait::Kind::FixedUpdate) continue;
    resume(*slot);
  }
  eraseFinished();
}

void Clear() { g_Slots.clear(); }

double SecondsUntilDue() {
  double soonest = pacing::kNever;
  for (auto& slot : g_Slots) {
    if (!slot || slot->stopRequested || slot->routine.done() || !slot->ownerRef) continue;
    const RoutineWait& w = leafOf(slot->routine.handle()).promise().wait;
    // Stays 0 for next-frame, predicate and fixed-update waits, which makes the answer 0 and ends
    // the search.
    double until = 0;
    if (w.kind == RoutineWait::Kind::Seconds) {
      double scale = Time::timeScale();
      // Converts scaled time to real time: 2 seconds left at scale 0.5 take 4 real seconds. At
      // scale 0 the clock stands still, so the wait never comes due by itself.
      until = scale > 0 ? (w.until - kTimeEpsilon - Time::timeAsDouble()) / scale : pacing::kNever;
    } else if (w.kind == RoutineWait::Kind::Realtime) {
      until = w.until - kTimeEpsilon - Time::realtimeAsDouble();
    }
    soonest = std::min(soonest, std::max(0.0, until));
    if (soonest <= 0) break;
  }
  return soonest;
}

}  // namespace routines
}  // namespace engine
