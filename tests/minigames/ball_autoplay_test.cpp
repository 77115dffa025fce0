// The demo bot plays the ball game from the map as a player would (paddle drags, the pens
// opened from the top), and wins every shipped preset.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "tests/minigames/ball_game_fixture.h"
#include "tests/support/ui_driver.h"

#include <filesystem>

namespace {

using namespace minigame_testing;

// Lets the bot play level 13 from the map to a win for several preset and seed pairs, while a
// recorder saves screenshots. Attempts are counted from scene loads, and the test then checks that
// count against the saved pictures, the progress and the log.
class BallAutoplayTest : public BallGameTest, public ::testing::WithParamInterface<std::pair<int, unsigned>> {
 protected:
  // Plays level 13 with that preset to the win; the number of attempts it took.
  int PlayToTheWin(int levelId, unsigned seed, const std::filesystem::path& shots) {
    BootMap(kBallLevel, [levelId] { LevelRow(kBallLevel)["ID"] = levelId; });
    chatgame::Autoplay::Start(seed, false);
    chatgame::ScreenshotRecorder::Start(shots);
    int starts = 0, serial = -1;
    // On the map there is no ball game, so only loads of its scene count. The serial starts at -1,
    // so the first one seen counts too: a win straight away gives 1, one failure and reload gives
    // 2.
    bool won = game->StepUntil([&] {
      auto* g = ballGame();
      if (g && engine::SceneManager::loadSerial() != serial) {
        serial = engine::SceneManager::loadSerial();
        ++starts;
      }
      return g && g->winRecorded();
    }, 120);
    // The way back is waited for only after a win, with the bot still running.
    bool back = won && ReachesMainMap(30);
    chatgame::Autoplay::Stop();
    chatgame::ScreenshotRecorder::Stop();
    // ASSERT_TRUE cannot be used in a function that returns a value.
    EXPECT_TRUE(won) << "preset " << levelId << " seed " << seed;
    EXPECT_TRUE(back);
    return starts;
  }
  static bool Saved(const std::filesystem::path& shots, const std::string& label) {
    // directory_iterator would throw on a missing folder.
    if (!std::filesystem::exists(shots)) return false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
      if (entry.path().filename().string().find("_" + label + ".png") != std::string::npos) return true;
    return false;
  }
};

TEST_P(BallAutoplayTest, OpensThePensFromTheTopAndWins) {
  auto [levelId, seed] = GetParam();
  auto shots = testing_support::UiDriver::ArtifactDir() /
               ("ball_autoplay_" + std::to_string(levelId) + "_seed" + std::to_string(seed));
  // Pictures from an earlier run would otherwise satisfy the Saved checks.
  std::filesystem::remove_all(shots);
  int attempts = PlayToTheWin(levelId, seed, shots);
  EXPECT_GE(attempts, 1);
  EXPECT_LE(attempts, 2);
  if (seed == 0) {
    EXPECT_EQ(attempts, 1);  // seed 0 never hurries
  }
  if (attempts == 2) {
    EXPECT_TRUE(Saved(shots, "ball_failed"));
  }
  EXPECT_TRUE(Saved(shots, "ball_play"));
  EXPECT_TRUE(Saved(shots, "minigame_result"));
  EXPECT_EQ(progress(), kBallLevel + 1);
  // A failed attempt must not log a finish, so one line is expected even after two attempts.
  EXPECT_EQ(LinesWith("#W# Finish level: 13"), 1);
}

INSTANTIATE_TEST_SUITE_P(Presets, BallAutoplayTest,
                         ::testing::Values(std::pair{2000801, 0u}, std::pair{2000801, 7u}, std::pair{2000802, 0u},
                                           std::pair{2000803, 0u}, std::pair{2000803, 3u}),
                         [](const auto& info) {
                           // The last digit names the preset: 2000801 with seed 7 becomes
                           // Preset1Seed7.
                           return "Preset" + std::to_string(info.param.first % 10) + "Seed" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
