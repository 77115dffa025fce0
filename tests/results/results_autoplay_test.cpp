// The demo bot on the result screens: it continues, or with simulated ads sometimes takes
// the bonus video and waits for it, and on a loss it continues.
#include "tests/results/results_fixture.h"

#include "base/autoplay.h"

#include <random>

namespace {

using chatgame::Autoplay;

class ResultsAutoplayTest : public results_test::ResultsTest {
 protected:
  void TearDown() override {
    Autoplay::Stop();
    ResultsTest::TearDown();
  }
  // A seed whose first chance at taking the video comes out as wanted.
  static unsigned SeedThatTakesTheVideo(bool takes) {
    for (unsigned seed = 1;; ++seed) {
      std::mt19937 rng(seed);
      if (std::bernoulli_distribution(0.35)(rng) == takes) return seed;
    }
  }
};

TEST_F(ResultsAutoplayTest, ContinuesOnAWin) {
  BootResults(100);
  Autoplay::Start(0, /*adsSimulated=*/true);
  OpenWin(std::nullopt);
  EXPECT_TRUE(game->StepUntil([this] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 10));
  EXPECT_EQ(Charm(), 110);
}

TEST_F(ResultsAutoplayTest, SometimesTakesTheVideoAndWaitsForIt) {
  BootResults(100);
  Autoplay::Start(SeedThatTakesTheVideo(true), /*adsSimulated=*/true);
  game->StepSeconds(1);  // a video has loaded
  OpenWin(std::nullopt);
  EXPECT_TRUE(game->StepUntil([this] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 15));
  EXPECT_TRUE(game->Logged("Show reward video: bonus_friendcoin"));
  EXPECT_GE(Charm(), 120);  // 10 × the multiple it stopped on
}

TEST_F(ResultsAutoplayTest, UnlockContinuesOnceTheCountdownEnds) {
  BootResults(100);
  Autoplay::Start(SeedThatTakesTheVideo(false), /*adsSimulated=*/true);
  OpenWin(results_test::Earned(chatgame::UnlockingItemType::Friend, 0, 4, "阿杰"));
  EXPECT_TRUE(game->StepUntil([this] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 10));
  EXPECT_FALSE(game->Logged("Show reward video"));
  EXPECT_EQ(Charm(), 110);
}

TEST_F(ResultsAutoplayTest, ContinuesOnALoss) {
  BootResults(100);
  Autoplay::Start(0, /*adsSimulated=*/false);
  OpenLose();
  EXPECT_TRUE(game->StepUntil([this] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 10));
  EXPECT_EQ(Charm(), 80);
}

}  // namespace
