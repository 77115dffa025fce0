// When a frame is needed: a routine waiting for seconds says when, one waiting for the
// next frame, a running tween, work posted from another thread or KeepAwake want one at
// once, and with nothing going on the loop may wait as long as it is allowed to.
#include "engine/anim/tweens.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Owner : engine::Behaviour {
  float value = 0;
};

engine::Routine WaitsTwoSeconds() { co_await engine::WaitForSeconds(2); }
engine::Routine WaitsAFrame() {
  for (;;) co_await engine::NextFrame();
}

class FramePacingTest : public testing_support::EngineFixture {
 protected:
  double Idle() { return engine::pacing::SecondsUntilNeeded(10); }
};

TEST_F(FramePacingTest, NothingGoingOnLetsTheLoopWaitItsLongest) {
  Step();
  EXPECT_DOUBLE_EQ(Idle(), 10);
  engine::pacing::KeepAwake();
  EXPECT_DOUBLE_EQ(Idle(), 0);
  EXPECT_DOUBLE_EQ(Idle(), 10);  // asked once, for the frame after
}

TEST_F(FramePacingTest, RoutinesSayWhenTheyAreDue) {
  auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>();
  engine::RoutineHandle waiting = owner->StartRoutine(WaitsTwoSeconds());
  Step(30);  // half a second gone
  EXPECT_NEAR(Idle(), 1.5, 0.02);
  engine::RoutineHandle everyFrame = owner->StartRoutine(WaitsAFrame());
  EXPECT_DOUBLE_EQ(Idle(), 0);
  owner->StopRoutine(everyFrame);
  owner->StopRoutine(waiting);
  Step();
  EXPECT_DOUBLE_EQ(Idle(), 10);
}

TEST_F(FramePacingTest, ARunningTweenAndWorkFromAnotherThreadWantTheNextFrame) {
  auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>();
  engine::tweens::Float([owner](float v) { owner->value = v; }, 0, 1, 0.5f).SetTarget(owner);
  Step();
  EXPECT_DOUBLE_EQ(Idle(), 0);
  Step(40);  // the tween ended
  EXPECT_DOUBLE_EQ(Idle(), 10);
  std::thread([] { engine::main_thread::Post([] {}); }).join();
  EXPECT_DOUBLE_EQ(Idle(), 0);
  Step();
  EXPECT_DOUBLE_EQ(Idle(), 10);
}

}  // namespace
