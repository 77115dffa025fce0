/*
 * Steps game time by hand to show that delayed calls wait for a later frame and end with their
 * scene, and checks the precision of the Unix timestamp.
 */
#include "base/utils.h"
#include "tests/support/engine_fixture.h"

namespace chatgame {
namespace {

class UtilsTimeTest : public testing_support::EngineFixture {};

TEST_F(UtilsTimeTest, ZeroDelayRunsOnALaterFrameNotBeforeTheCallerReturns) {
  int calls = 0;
  Utils::DelayToExecute(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(UtilsTimeTest, DelaysCountGameTimeAndDieWithTheScene) {
  int fired = 0;
  Utils::DelayToExecute(1.5f, [&] { ++fired; });
  // Adding 10 tells the two calls apart: 1 means only the first ran, 11 means both.
  Utils::DelayToExecute(3.0f, [&] { fired += 10; });
  StepSeconds(1.5);
  EXPECT_EQ(fired, 1);
  engine::SceneManager::LoadScene(1);
  StepSeconds(3);
  EXPECT_EQ(fired, 1);  // the scene change dropped the second call
}

TEST_F(UtilsTimeTest, UnixTimestampHasMillisecondResolution) {
  double t = Utils::GetUnixTimestampInMilliseconds();
  EXPECT_GT(t, 1.7e9);
  // A whole number after scaling by 1000 means no more than three decimals, as in 1700000000.123.
  EXPECT_DOUBLE_EQ(t * 1000, std::round(t * 1000));
}

}  // namespace
}  // namespace chatgame
