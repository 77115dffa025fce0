// Tween timing on the fixed 1/60 s frame clock: first step, delay, leftover time, loops.
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

#include <cmath>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
namespace tweens = engine::tweens;

// Every value a setter received, with the frame it came in.
struct Recorder {
  std::vector<float> values;
  std::vector<int> frames;
  std::function<void(float)> Setter() {
    return [this](float v) {
      values.push_back(v);
      frames.push_back(engine::Time::frameCount());
    };
  }
  float last() const { return values.empty() ? NAN : values.back(); }
};

class TweenTimingTest : public testing_support::EngineFixture {};

TEST_F(TweenTimingTest, FadeInThenChainedFadeOutLosesNoTime) {
  // A screen fade: alpha to 1 over 0.225 s, and from its complete callback back to 0.
  float alpha = 0.2f;
  Recorder out;
  int coveredFrame = 0, uncoveredFrame = 0;
  tweens::Float([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.225f)
      .SetEase(Ease::Linear)
      .OnComplete([&] {
        coveredFrame = engine::Time::frameCount();
        EXPECT_EQ(alpha, 1.0f);  // the last step landed exactly on the end value
        tweens::Float(out.Setter(), 1, 0, 0.225f).SetEase(Ease::Linear).OnComplete([&] {
          uncoveredFrame = engine::Time::frameCount();
        });
      });
  EXPECT_EQ(alpha, 0.2f);  // nothing is written before the first step
  Step();
  EXPECT_NEAR(alpha, 0.2f + 0.8f / 13.5f, 1e-5f);
  Step(12);
  EXPECT_LT(alpha, 1.0f);
  EXPECT_EQ(coveredFrame, 0);
  Step();  // 14 frames = 0.2333 s: past 0.225 s
  EXPECT_EQ(coveredFrame, 14);
  // The second half started in the same frame with the half frame that was left.
  ASSERT_EQ(out.values.size(), 1u);
  EXPECT_NEAR(out.values[0], 1 - 0.5f / 13.5f, 1e-5f);
  Step(12);  // frame 26: 0.4333 s
  EXPECT_GT(out.last(), 0.0f);
  EXPECT_EQ(uncoveredFrame, 0);
  Step();  // frame 27: 0.45 s, exactly two halves
  EXPECT_EQ(uncoveredFrame, 27);
  EXPECT_EQ(out.last(), 0.0f);
  EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenTimingTest, DelayCountsFirstAndTheStartValueIsReadAfterIt) {
  float value = 0;
  int starts = 0, startFrame = 0, completeFrame = 0;
  std::vector<int> writes;
  tweens::Float([&] { return value; },
                [&](float v) {
                  value = v;
                  writes.push_back(engine::Time::frameCount());
                },
                10, 0.125f)
      .SetDelay(0.125f)
      .SetEase(Ease::Linear)
      .OnStart([&] {
        ++starts;
        startFrame = engine::Time::frameCount();
      })
      .OnComplete([&] { completeFrame = engine::Time::frameCount(); });
  Step(7);  // 0.1167 s: still waiting
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(starts, 0);
  value = 4;  // changed during the delay: the tween starts from here
  Step();     // 0.1333 s: the delay ended half a frame ago
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(startFrame, 8);
  EXPECT_NEAR(value, 4 + 6 * (0.5f / 7.5f), 1e-4f);
  Step(7);  // 0.25 s = delay + duration: the delay's leftover was not lost
  EXPECT_EQ(completeFrame, 15);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTimingTest, ZeroDelayEndingOnAFrameWritesTheStartValue) {
  Recorder r;
  tweens::Float(r.Setter(), 3, 9, 0.5f).SetDelay(1.0f / 60).SetEase(Ease::Linear);
  Step();
  ASSERT_EQ(r.values.size(), 1u);
  EXPECT_EQ(r.values[0], 3.0f);  // the first step after the delay shows the start
}

struct Starter : engine::Behaviour {
  Recorder* recorder = nullptr;
  int* completeFrame = nullptr;
  bool started = false;
  void Update() override {
    if (started) return;
    started = true;
    int* done = completeFrame;
    tweens::Float(recorder->Setter(), 0, 1, 0.1f).SetEase(Ease::Linear).OnComplete([done] {
      *done = engine::Time::frameCount();
    });
  }
};

TEST_F(TweenTimingTest, ATweenMadeDuringAFrameFirstStepsInTheNextOne) {
  Recorder r;
  int completeFrame = 0;
  auto* starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
  starter->recorder = &r;
  starter->completeFrame = &completeFrame;
  Step();  // frame 1: made in Update, not stepped yet
  EXPECT_TRUE(r.values.empty());
  Step(5);
  EXPECT_EQ(r.frames.front(), 2);
  EXPECT_EQ(completeFrame, 0);
  Step();  // frame 7: 0.1 s after frame 1
  EXPECT_EQ(completeFrame, 7);
  EXPECT_EQ(r.last(), 1.0f);
}

TEST_F(TweenTimingTest, YoyoPassesEndExactlyOnEndAndStartValues) {
  Recorder r;
  int completes = 0;
  std::vector<int> loopsSeen;
  Tween t = tweens::Float(r.Setter(), 0, 10, 0.25f)  // 15 frames a pass
                .SetEase(Ease::OutQuad)
                .SetLoops(3, LoopType::Yoyo)
                .OnUpdate([&](const Tween& self) { loopsSeen.push_back(self.completedLoops()); })
                .OnComplete([&] { ++completes; });
  Step(15);
  EXPECT_EQ(r.last(), 10.0f);
  EXPECT_FALSE(t.isBackwards());  // still showing the end of the forward pass
  Step();
  EXPECT_TRUE(t.isBackwards());
  EXPECT_LT(r.last(), 10.0f);
  // Backward passes play the curve in reverse: one frame back from the end of an
  // OutQuad is a small step.
  EXPECT_NEAR(r.last(), 10 * engine::EaseValue(Ease::OutQuad, 14.0f / 15), 1e-4f);
  Step(14);
  EXPECT_EQ(r.last(), 0.0f);
  EXPECT_EQ(t.completedLoops(), 2);
  Step(15);
  EXPECT_EQ(r.last(), 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(loopsSeen.size(), 45u);
  EXPECT_EQ(loopsSeen[14], 1);
  EXPECT_EQ(loopsSeen[29], 2);
  Step(30);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(r.values.size(), 45u);
}

TEST_F(TweenTimingTest, RestartLoopsCarryLeftoverAcrossPasses) {
  // 0.125 s passes are 7.5 frames: four of them end on frame 30, not 32.
  Recorder r;
  int completeFrame = 0;
  tweens::Float(r.Setter(), 0, 1, 0.125f)
      .SetEase(Ease::Linear)
      .SetLoops(4, LoopType::Restart)
      .OnComplete([&] { completeFrame = engine::Time::frameCount(); });
  Step(8);  // 0.1333 s: the second pass is half a frame in
  EXPECT_NEAR(r.last(), (0.5f / 60) / 0.125f, 1e-4f);
  Step(21);
  EXPECT_EQ(completeFrame, 0);
  Step();
  EXPECT_EQ(completeFrame, 30);
  EXPECT_EQ(r.last(), 1.0f);
}

TEST_F(TweenTimingTest, EndlessYoyoOnAClosedPathReadsTotalElapsedTime) {
  // The swinging pointer: a closed path, 1.2 s a pass, back and forth for ever.
  engine::Vec3 at;
  float total = 0, fraction = 0;
  int loops = -1, completes = 0;
  bool backwards = false;
  Tween swing = tweens::Path([&](engine::Vec3 p) { at = p; }, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.2f,
                             engine::PathShape::Closed)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnUpdate([&](const Tween& t) {
                      total = t.totalElapsed();
                      fraction = t.elapsedFraction();
                      loops = t.completedLoops();
                      backwards = t.isBackwards();
                    })
                    .OnComplete([&] { ++completes; });
  Step(100);  // 1.6667 s: second pass, going back
  EXPECT_NEAR(total, 100.0f / 60, 1e-4f);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(backwards);
  float f = 100.0f / 60 / 1.2f - 1;  // the game's f = e / 1.2 - floor(e / 1.2)
  EXPECT_NEAR(fraction, f, 1e-4f);
  // Going back along the 16-long loop from the end: 1 - f of the way round.
  engine::Vec3 expected = engine::TweenPath({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, engine::PathShape::Closed)
                              .PointAt(1 - f);
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.y, expected.y, 1e-3f);
  Step(50);  // 2.5 s: third pass, forward again
  EXPECT_NEAR(total, 2.5f, 1e-4f);
  EXPECT_EQ(loops, 2);
  EXPECT_FALSE(backwards);
  Step(600);
  EXPECT_NEAR(total, 12.5f, 1e-3f);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(swing.isActive());
  // An endless tween has no end to jump to: completing it only stops it.
  swing.Complete();
  EXPECT_FALSE(swing.isActive());
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTimingTest, PauseHoldsAndUnscaledTweensIgnoreTheTimeScale) {
  Recorder scaled, unscaled, paused;
  tweens::Float(scaled.Setter(), 0, 1, 0.5f).SetEase(Ease::Linear);
  tweens::Float(unscaled.Setter(), 0, 1, 0.5f).SetEase(Ease::Linear).SetTimeMode(engine::TimeMode::Unscaled);
  Tween p = tweens::Float(paused.Setter(), 0, 1, 0.5f).SetEase(Ease::Linear);
  Step(6);
  p.Pause();
  EXPECT_FALSE(p.isPlaying());
  engine::Time::SetTimeScale(0);
  Step(12);
  EXPECT_NEAR(scaled.last(), 0.2f, 1e-4f);    // frozen with the game clock
  EXPECT_NEAR(unscaled.last(), 0.6f, 1e-4f);  // ran on
  EXPECT_EQ(paused.values.size(), 6u);
  engine::Time::SetTimeScale(1);
  p.Play();
  Step(24);
  EXPECT_EQ(paused.last(), 1.0f);
  EXPECT_EQ(paused.values.size(), 30u);
  EXPECT_EQ(scaled.last(), 1.0f);
}

}  // namespace
