/*
 * Checks how routines started on a component advance with the frames and end with their owner. A
 * routine reports through pointers to the test's own variables, so the test can see how far it got
 * and in which frame. A Tracker held as a local shows whether the suspended routine's state was
 * destroyed, which happens on stopping it, deactivating or destroying its object, or loading a
 * scene.
 */
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Routine;

namespace {

struct Owner : engine::Behaviour {};

// Counts live instances so a test can see that a routine's locals were destroyed.
struct Tracker {
  // The tests compare this with fixed values, 0 and 1, so a routine left over from an earlier test
  // would upset them.
  static inline int alive = 0;
  Tracker() { ++alive; }
  ~Tracker() { --alive; }
};

// The routine's state keeps a copy of the pointer only, so the vector has to outlive the routine.
Routine Waits(std::vector<int>* frames) {
  Tracker local;
  frames->push_back(engine::Time::frameCount());
  co_await engine::WaitForSeconds(1.5f);
  frames->push_back(engine::Time::frameCount());
  co_await engine::NextFrame();
  frames->push_back(engine::Time::frameCount());
}

Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await engine::NextFrame();
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  auto child = Child(log);
  // The parent continues in the same frame in which the child ends: one Step() logs both "child
  // end" and "parent end".
  co_await std::move(child);
  log->push_back("parent end");
}

class RoutineTest : public testing_support::EngineFixture {};

TEST_F(RoutineTest, RunsToFirstWaitThenOnTheFrameClock) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  Step();  // frame 1 (time 0)
  std::vector<int> frames;
  owner->StartRoutine(Waits(&frames));
  ASSERT_EQ(frames.size(), 1u);  // ran at once up to the first wait
  StepSeconds(1.5);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1] - frames[0], 90);  // exactly 1.5 s of 1/60 s frames
  Step();
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(engine::routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ZeroWaitNeverResumesInTheSameFrame) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  bool resumed = false;
  // The lambda captures nothing on purpose: captures live in the closure object, not in the
  // routine's state, while parameters are copied into that state.
  auto r = [](bool* flag) -> Routine {
    co_await engine::WaitForSeconds(0);
    *flag = true;
  };
  owner->StartRoutine(r(&resumed));
  EXPECT_FALSE(resumed);
  Step();
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumesAndLocalsAreDestroyed) {
  auto* go = GameObject::Create("o");
  auto* owner = go->AddComponent<Owner>();
  std::vector<int> frames;
  owner->StartRoutine(Waits(&frames));
  // The routine is suspended at its first wait, so its local is still alive.
  EXPECT_EQ(Tracker::alive, 1);
  engine::Destroy(go);
  Step();
  EXPECT_EQ(Tracker::alive, 0);
  // Twice the 1.5 s wait, so a routine that had survived would have added a second entry.
  StepSeconds(3);
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
  auto* go = GameObject::Create("o");
  auto* owner = go->AddComponent<Owner>();
  std::vector<int> frames;
  owner->StartRoutine(Waits(&frames));
  go->SetActive(false);
  // No frame is needed here, unlike after Destroy: SetActive(false) drops the routine before it
  // returns.
  EXPECT_EQ(Tracker::alive, 0);
  // Switching the object on again does not bring the routine back.
  go->SetActive(true);
  StepSeconds(3);
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(RoutineTest, SceneLoadDestroysRoutinesOfItsObjects) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  std::vector<int> frames;
  owner->StartRoutine(Waits(&frames));
  engine::SceneManager::LoadScene(1);
  Step();
  EXPECT_EQ(Tracker::alive, 0);
  EXPECT_EQ(engine::routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ChildRoutineRunsInsideItsParent) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  std::vector<std::string> log;
  owner->StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopFromInsideTheRoutineEndsItAfterThisStep) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  int steps = 0;
  auto selfStopping = [](Owner* o, int* n) -> Routine {
    for (;;) {
      ++*n;
      // Step 1 runs inside StartRoutine, step 2 in the first frame. The call returns normally and
      // the routine goes on to its co_await, from which it is never resumed, so the count stays at
      // 2 over the remaining four frames.
      if (*n == 2) o->StopAllRoutines();
      co_await engine::NextFrame();
    }
  };
  owner->StartRoutine(selfStopping(owner, &steps));
  Step(5);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, WaitUntilAndRealtime) {
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  bool gate = false, passed = false;
  auto r = [](bool* g, bool* p) -> Routine {
    // A named local lives in the routine's state, so the condition stays valid while the routine
    // is suspended.
    auto open = [g] { return *g; };
    co_await engine::WaitUntil(open);
    co_await engine::WaitForSecondsRealtime(0.5f);
    *p = true;
  };
  owner->StartRoutine(r(&gate, &passed));
  engine::Time::SetTimeScale(0);  // realtime waits ignore the time scale
  Step(10);
  gate = true;
  StepSeconds(0.5);
  EXPECT_FALSE(passed);  // the gate opened one frame into the wait
  Step(2);
  EXPECT_TRUE(passed);
  // The scale is set through a static call, not on an object that ends with the test, so it is put
  // back by hand.
  engine::Time::SetTimeScale(1);
}

}  // namespace
