// The systems of a frame phase: a system that removes itself never costs another its
// turn, and the order inside a phase is the declared one, not the order of first use.
#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class EngineSystemsTest : public testing_support::EngineFixture {
 protected:
  // Ids are removed before the fixture's own teardown, so no step that captured a finished test's
  // locals stays registered. The list still holds ids that a test removed itself, so RemoveSystem
  // is called a second time for those.
  void TearDown() override {
    for (int id : m_Added) engine().RemoveSystem(id);
    EngineFixture::TearDown();
  }
  // Systems are added through here, from inside a running step too, so that TearDown knows their
  // ids.
  int Add(engine::FramePhase phase, std::string name, std::function<void()> step) {
    int id = engine().AddSystem(phase, std::move(name), std::move(step));
    m_Added.push_back(id);
    return id;
  }
  std::vector<std::string> ran;

 private:
  std::vector<int> m_Added;
};

TEST_F(EngineSystemsTest, ASystemThatRemovesItselfLeavesTheNextOneItsTurn) {
  int first = 0;
  // The step captures `first` by reference because the id exists only once Add has returned; it is
  // read later, during Step().
  first = Add(engine::FramePhase::EndOfFrame, "test.first", [&] {
    ran.push_back("first");
    engine().RemoveSystem(first);
  });
  Add(engine::FramePhase::EndOfFrame, "test.second", [&] { ran.push_back("second"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  Step();
  // The second frame adds just one more "second", so the removal lasted and the neighbour still
  // runs once a frame.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "second"}));
  auto names = engine().SystemNames(engine::FramePhase::EndOfFrame);
  EXPECT_EQ(std::count(names.begin(), names.end(), "test.first"), 0);
}

TEST_F(EngineSystemsTest, ASystemRemovedBeforeItsTurnDoesNotRun) {
  // Filled in below, after the first system is added; the step sees the real id since it holds a
  // reference and runs only in Step().
  int second = 0;
  Add(engine::FramePhase::EndOfFrame, "test.first", [&] {
    ran.push_back("first");
    engine().RemoveSystem(second);
  });
  second = Add(engine::FramePhase::EndOfFrame, "test.second", [&] { ran.push_back("second"); });
  Add(engine::FramePhase::EndOfFrame, "test.third", [&] { ran.push_back("third"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST_F(EngineSystemsTest, DeclaredSystemsRunBeforeOthersWhateverTheOrderOfFirstUse) {
  // Added in the opposite order of the declared one.
  Add(engine::FramePhase::FixedStep, "test.unlisted", [&] { ran.push_back("unlisted"); });
  Add(engine::FramePhase::FixedStep, "physics", [&] { ran.push_back("physics"); });
  Step(2);  // two frames of 1/60 s hold at least one fixed step of 0.02 s
  // Fatal, because the next two lines index into the list.
  ASSERT_GE(ran.size(), 2u);
  EXPECT_EQ(ran[0], "physics");
  EXPECT_EQ(ran[1], "unlisted");
  auto names = engine().SystemNames(engine::FramePhase::FixedStep);
  auto unlisted = std::find(names.begin(), names.end(), "test.unlisted");
  ASSERT_NE(unlisted, names.end());
  // The search starts at the unlisted system, so a "physics" entry anywhere behind it fails the
  // test, not just the one added here.
  EXPECT_EQ(std::find(unlisted, names.end(), "physics"), names.end()) << "every physics system precedes it";
}

TEST_F(EngineSystemsTest, ASystemAddedDuringItsPhaseRunsThisFrameWhenItsPlaceIsAhead) {
  bool added = false;
  Add(engine::FramePhase::EndOfFrame, "test.adder", [&] {
    ran.push_back("adder");
    // The adder runs again in later frames; the flag keeps it from adding a second "test.late".
    if (added) return;
    added = true;
    Add(engine::FramePhase::EndOfFrame, "test.late", [&] { ran.push_back("late"); });
  });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"adder", "late"}));
}

}  // namespace
