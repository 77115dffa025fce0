// Built with ThreadSanitizer in its own tree (scripts/test): work runs on a worker thread,
// its result is applied on the main thread, one task per runner at a time, and a result
// whose runner is gone is dropped.
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/task_runner.h"
#include "tests/support/engine_fixture.h"

#include <future>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TaskRunnerTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    TaskRunner::WaitForAllWork();
    EngineFixture::TearDown();
  }
};

TEST_F(TaskRunnerTest, TheResultIsAppliedOnTheMainThread) {
  TaskRunner runner;
  std::vector<int> data{1, 2, 3, 4};
  bool workOffMain = false;  // written by the worker, read after the hand-over
  int sum = 0;
  bool doneOnMain = false;
  ASSERT_TRUE(runner.Run(
      [data, &workOffMain] {
        workOffMain = !main_thread::IsMainThread();
        int s = 0;
        for (int v : data) s += v;
        return s;
      },
      [&](int s) {
        sum = s;
        doneOnMain = main_thread::IsMainThread();
      }));
  runner.WaitForWork();
  EXPECT_EQ(sum, 0);  // finished, but handed over only at the end of a frame
  EXPECT_TRUE(runner.busy());
  Step();
  EXPECT_EQ(sum, 10);
  EXPECT_TRUE(doneOnMain);
  EXPECT_TRUE(workOffMain);
  EXPECT_FALSE(runner.busy());
}

TEST_F(TaskRunnerTest, OneTaskAtATimePerRunner) {
  TaskRunner runner;
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  int finished = 0;
  ASSERT_TRUE(runner.Run([open] { open.wait(); }, [&] { ++finished; }));
  EXPECT_FALSE(runner.Run([] {}, [&] { finished += 100; }));  // refused, never runs
  Step(3);
  EXPECT_EQ(finished, 0);
  gate.set_value();
  runner.WaitForWork();
  Step();
  EXPECT_EQ(finished, 1);
  // Free again; the callback may start the next one at once.
  ASSERT_TRUE(runner.Run([] { return 2; }, [&](int v) {
    finished += v;
    EXPECT_TRUE(runner.Run([] { return 3; }, [&](int w) { finished += w; }));
  }));
  runner.WaitForWork();
  Step();
  runner.WaitForWork();
  Step();
  EXPECT_EQ(finished, 6);
}

struct Counter : Behaviour {
  TaskRunner runner;
  int results = 0;
  bool Count(std::shared_future<void> open) {
    return runner.Run([open] { open.wait(); return 1; }, [this](int v) { results += v; });
  }
};

TEST_F(TaskRunnerTest, AResultArrivingAfterItsOwnerIsDestroyedIsDropped) {
  auto* go = GameObject::Create("counter");
  auto* counter = go->AddComponent<Counter>();
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  ASSERT_TRUE(counter->Count(open));
  Destroy(go);
  Step();  // the counter is gone at the end of this frame
  gate.set_value();
  TaskRunner::WaitForAllWork();
  Step(2);  // the result is queued and dropped: nothing touches the freed counter
  EXPECT_EQ(TaskRunner::workInFlight(), 0);

  // Finished in the frame its owner goes: destruction comes before the hand-over.
  auto* other = GameObject::Create("other")->AddComponent<Counter>();
  std::promise<void> now;
  now.set_value();
  ASSERT_TRUE(other->Count(now.get_future().share()));
  other->runner.WaitForWork();
  Destroy(other->gameObject());
  Step();
}

TEST_F(TaskRunnerTest, WorkThatThrowsIsLoggedAndFreesTheRunner) {
  std::vector<std::string> errors;
  int id = log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  TaskRunner runner;
  bool called = false;
  ASSERT_TRUE(runner.Run([]() -> int { throw std::runtime_error("bad pixels"); }, [&](int) { called = true; }));
  runner.WaitForWork();
  Step();
  log::RemoveListener(id);
  EXPECT_FALSE(called);
  EXPECT_FALSE(runner.busy());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad pixels"), std::string::npos);
}

}  // namespace
