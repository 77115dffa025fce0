/*
 * Checks the easing curves at both ends and at known points between, and what happens to times
 * outside the range and to unknown names.
 */
#include "engine/anim/ease.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Ease;

// The ends are compared exactly because a tween has to land on its end value; a plain 1 - 2^(-10t)
// would stop near 0.999.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (const auto& entry : engine::EaseTable()) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.function(0.0f), 0.0f);
    EXPECT_EQ(entry.function(1.0f), 1.0f);
    EXPECT_EQ(engine::EaseFromName(entry.name), entry.ease);
    EXPECT_STREQ(engine::EaseName(entry.ease), entry.name);
  }
}

TEST(EaseTest, KnownValuesInsideTheCurve) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked from the formulas, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and OutExpo 1 - 2^-5 = 0.96875.
  // At 0.5 an In curve is 1 minus its Out curve.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutSine, 0.5f, 0.70710677f},
      {Ease::InSine, 0.5f, 0.29289323f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InCirc, 0.5f, 0.13397461f},
      {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots past 1 on the way
      {Ease::InBack, 0.5f, -0.0876975f},  // dips below 0 first
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::OutQuint, 0.5f, 0.96875f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::EaseName(c.ease));
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, InputOutsideZeroToOneIsClampedAndUnknownNamesGiveNothing) {
  // The time is clamped, not the result, or OutBack would lose its overshoot.
  EXPECT_EQ(engine::EaseValue(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(engine::EaseValue(Ease::OutBack, 1.5f), 1.0f);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
  // An unknown name does not fall back to the default ease: the optional is empty and the caller
  // has to choose.
  EXPECT_FALSE(engine::EaseFromName("outback").has_value());
  EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
