// The demo bot plays the needle game from the map as a player would, and wins.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "tests/minigames/mini_game_fixture.h"
#include "tests/support/ui_driver.h"

#include <filesystem>

namespace {

using namespace minigame_testing;

class NeedleAutoplayTest : public MiniGameTest {
 protected:
  // Plays from the map to the win; the attempt that won, or 0.
  int PlayToTheWin(unsigned seed, const std::filesystem::path& shots) {
    BootMap();
    chatgame::Autoplay::Start(seed, false);
    chatgame::ScreenshotRecorder::Start(shots);
    int attempt = 0;
    // The game object is looked up afresh on each check because it is absent on the map. The
    // attempt number is copied as soon as the win is recorded, while the object still exists, and
    // 0 stays if 120 seconds pass without a win.
    game->StepUntil([&] {
      auto* g = needles();
      if (g && g->winRecorded()) attempt = g->attempt();
      return attempt > 0;
    }, 120);
    // The bot keeps running here, so it can act on whatever follows the win; stop it only after
    // this wait.
    bool back = ReachesMainMap(30);
    chatgame::Autoplay::Stop();
    chatgame::ScreenshotRecorder::Stop();
    EXPECT_TRUE(back) << "seed " << seed;
    return attempt;
  }
  static bool Saved(const std::filesystem::path& shots, const std::string& label) {
    // Iterating a missing directory would throw, so a run that saved nothing counts as not found.
    if (!std::filesystem::exists(shots)) return false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
      if (entry.path().filename().string().find("_" + label + ".png") != std::string::npos) return true;
    return false;
  }
};

TEST_F(NeedleAutoplayTest, WaitsForAFreeGapAndWinsTheFirstAttempt) {
  auto shots = testing_support::UiDriver::ArtifactDir() / "needle_autoplay_seed0";
  // Pictures left by an earlier run would otherwise satisfy Saved.
  std::filesystem::remove_all(shots);
  EXPECT_EQ(PlayToTheWin(0, shots), 1);
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 6"), 1);
  for (const char* label : {"needle_play", "minigame_result"}) EXPECT_TRUE(Saved(shots, label)) << label;
}

TEST_F(NeedleAutoplayTest, WithASeedItMayMisjudgeAnAttemptFirstAndStillWinsSoon) {
  auto shots = testing_support::UiDriver::ArtifactDir() / "needle_autoplay_seed7";
  std::filesystem::remove_all(shots);
  int attempt = PlayToTheWin(7, shots);
  // Attempts count from 1, so 2 to 3 means one or two failures before the win.
  EXPECT_GE(attempt, 2);
  EXPECT_LE(attempt, 3);
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  EXPECT_TRUE(Saved(shots, "needle_failed"));
}

}  // namespace
