// When complete, end and keyed events fire: once per loop at the clip's end, never
// because a cross-fade finished, and a handler that chains a new clip is obeyed.
#include "tests/engine/skeleton/skeleton_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using skeleton_test::Load;
using skeleton_test::TwoBones;

constexpr float kFrame = 1.0f / 60.0f;

// "stand" loops over 1 s with a keyed "blink" at 0.25; "appear" and "pop" are 0.5 s
// one-shots; "show" loops over 0.8 s. Every change cross-fades over 0.2 s.
std::shared_ptr<const SkeletonData> Clips() {
  auto doc = TwoBones();
  doc["events"] = {{"blink", {{"int", 7}}}};
  auto clip = [](float length) {
    return nlohmann::ordered_json{{"bones", {{"arm", {{"rotate", {{{"time", 0}, {"angle", 0}}, {{"time", length}, {"angle", 30}}}}}}}}};
  };
  doc["animations"]["stand"] = clip(1);
  doc["animations"]["stand"]["events"] = {{{"time", 0.25}, {"name", "blink"}}};
  doc["animations"]["appear"] = clip(0.5f);
  doc["animations"]["show"] = clip(0.8f);
  doc["animations"]["pop"] = clip(0.5f);
  doc["mix"] = {{"default", 0.2}};
  return Load(doc);
}

struct Seen {
  AnimationEventType type;
  std::string animation;
  float at;  // seconds since the test began
};

class AnimationEvents : public ::testing::Test {
 protected:
  AnimationEvents() : data(Clips()), state(data) {
    for (auto* ev : {&state.onStart, &state.onEnd, &state.onComplete, &state.onKeyEvent}) {
      ev->Subscribe([this](const AnimationEvent& e) {
        if (e.type == AnimationEventType::Event) {
          EXPECT_EQ(e.intValue, 7);
        }
        seen.push_back({e.type, e.type == AnimationEventType::Event ? e.name : e.animation, now});
      });
    }
  }
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
      now += kFrame;
      state.Update(kFrame);
    }
  }
  std::vector<Seen> Of(AnimationEventType type, const std::string& name) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if (s.type == type && s.animation == name) out.push_back(s);
    return out;
  }

  std::shared_ptr<const SkeletonData> data;
  AnimationState state;
  std::vector<Seen> seen;
  float now = 0;
};

TEST_F(AnimationEvents, CompleteAndKeyedEventsFireOncePerLoopAtTheirTimes) {
  state.SetAnimation(0, "stand", LoopMode::Loop);
  Run(3.5f);
  auto completes = Of(AnimationEventType::Complete, "stand");
  ASSERT_EQ(completes.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(completes[size_t(i)].at, float(i + 1), 1.5f * kFrame) << "loop " << i;
  auto blinks = Of(AnimationEventType::Event, "blink");
  ASSERT_EQ(blinks.size(), 4u);  // 0.25, 1.25, 2.25, 3.25
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(blinks[size_t(i)].at, i + 0.25f, 1.5f * kFrame) << "blink " << i;
  EXPECT_TRUE(Of(AnimationEventType::End, "stand").empty());  // still playing

  state.SetAnimation(0, "pop", LoopMode::Once);  // a one-shot completes once and holds
  Run(2);
  EXPECT_EQ(Of(AnimationEventType::Complete, "pop").size(), 1u);
  EXPECT_NEAR(state.current(0)->animationTime(), 0.5f, 1e-6f);
}

TEST_F(AnimationEvents, AReplacedClipEndsWhenItsSuccessorsClipEndsNotWhenTheFadeIsOver) {
  state.SetAnimation(0, "stand", LoopMode::Loop);
  Run(0.2f);
  state.SetAnimation(0, "appear", LoopMode::Once);
  float setAt = now;
  Run(0.3f);  // the 0.2 s fade is over, "appear" is not
  EXPECT_TRUE(Of(AnimationEventType::End, "stand").empty());
  EXPECT_TRUE(Of(AnimationEventType::Event, "blink").empty());  // "stand" passed 0.25 while fading out
  Run(0.3f);
  auto ends = Of(AnimationEventType::End, "stand");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0].at - setAt, 0.5f, 1.5f * kFrame);
  // "appear" completes first, then the clip it took over ends, in the same Update.
  auto complete = Of(AnimationEventType::Complete, "appear");
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_FLOAT_EQ(complete[0].at, ends[0].at);
  Run(2);
  EXPECT_EQ(Of(AnimationEventType::End, "stand").size(), 1u);
}

TEST_F(AnimationEvents, AClipChainedInAnEndHandlerIsObeyedAndPlaysThrough) {
  // The tap-the-dot flow: stand → appear (set by the game) → end of stand brings "show"
  // → pop (set by the game) → end of show brings stand back.
  state.onEnd.Subscribe([this](const AnimationEvent& e) {
    if (e.animation == "stand") state.SetAnimation(0, "show", LoopMode::Loop);
    else if (e.animation == "show") state.SetAnimation(0, "stand", LoopMode::Loop);
  });
  state.SetAnimation(0, "stand", LoopMode::Loop);
  Run(0.5f);
  state.SetAnimation(0, "appear", LoopMode::Once);
  Run(0.25f);
  EXPECT_EQ(state.current(0)->animationName(), "appear");  // the appear clip is not cut short
  Run(0.25f + kFrame);
  ASSERT_EQ(state.current(0)->animationName(), "show");
  EXPECT_LT(state.current(0)->trackTime(), 1.5f * kFrame);
  Run(2);  // show loops and does not end on its own
  EXPECT_EQ(state.current(0)->animationName(), "show");
  EXPECT_EQ(Of(AnimationEventType::Complete, "show").size(), 2u);
  state.SetAnimation(0, "pop", LoopMode::Once);
  Run(0.4f);
  EXPECT_EQ(state.current(0)->animationName(), "pop");
  Run(0.1f + kFrame);
  EXPECT_EQ(state.current(0)->animationName(), "stand");
  EXPECT_EQ(Of(AnimationEventType::End, "show").size(), 1u);
  EXPECT_EQ(Of(AnimationEventType::End, "stand").size(), 1u);
}

TEST_F(AnimationEvents, AClipSetAndReplacedInOneFrameStillEndsAfterItsSuccessor) {
  // Set up as "stand" and given its first dot in the same frame, before anything drew.
  state.onEnd.Subscribe([this](const AnimationEvent& e) {
    if (e.animation == "stand") state.SetAnimation(0, "show", LoopMode::Loop);
  });
  state.SetAnimation(0, "stand", LoopMode::Loop);
  state.SetAnimation(0, "appear", LoopMode::Once);
  Run(0.5f + kFrame);
  EXPECT_EQ(state.current(0)->animationName(), "show");
  EXPECT_EQ(Of(AnimationEventType::Start, "stand").size(), 1u);
}

TEST_F(AnimationEvents, SettingTheTrackTimeSkipsWhatLiesBetweenAndTheEndStillCompletes) {
  TrackEntry* e = state.SetAnimation(0, "appear", LoopMode::Once);
  e->SetTrackTime(0.4f);  // like a handle following a finger
  Run(kFrame);
  EXPECT_TRUE(Of(AnimationEventType::Complete, "appear").empty());
  e->SetTrackTime(5);  // past the end: completes on the next Update, once
  Run(3 * kFrame);
  EXPECT_EQ(Of(AnimationEventType::Complete, "appear").size(), 1u);
  e->SetTrackTime(0);  // back to the start: the end can come again, twice as fast
  e->SetTimeScale(2);
  Run(0.2f);
  EXPECT_EQ(Of(AnimationEventType::Complete, "appear").size(), 1u);
  Run(0.1f);
  EXPECT_EQ(Of(AnimationEventType::Complete, "appear").size(), 2u);
}

}  // namespace
