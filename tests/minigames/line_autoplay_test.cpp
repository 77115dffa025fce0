// The demo bot plays the line game from the map as a player would: it traces a free way
// through the maze and wins; with a seed that slips it fails once first.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "minigames/line/draw_line_autoplay.h"
#include "tests/minigames/line_game_fixture.h"
#include "tests/support/ui_driver.h"

#include <filesystem>

namespace {

using namespace minigame_testing;

class LineAutoplayTest : public LineGameTest {
 protected:
  // Plays from the map to the win; the failures before it, or -1 without a win.
  int PlayToTheWin(unsigned seed, const std::filesystem::path& shots) {
    BootMap(kLineLevel);
    chatgame::Autoplay::Start(seed, false);
    chatgame::ScreenshotRecorder::Start(shots);
    int failures = -1;
    game->StepUntil([&] {
      auto* g = line();
      if (g && g->winRecorded()) failures = g->failures();
      return failures >= 0;
    }, 120);
    bool back = ReachesMainMap(30);
    chatgame::Autoplay::Stop();
    chatgame::ScreenshotRecorder::Stop();
    EXPECT_TRUE(back) << "seed " << seed;
    return failures;
  }
  static bool Saved(const std::filesystem::path& shots, const std::string& label) {
    if (!std::filesystem::exists(shots)) return false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
      if (entry.path().filename().string().find("_" + label + ".png") != std::string::npos) return true;
    return false;
  }
};

TEST_F(LineAutoplayTest, TracesAFreeWayAndWinsTheFirstAttempt) {
  auto shots = testing_support::UiDriver::ArtifactDir() / "line_autoplay_seed0";
  std::filesystem::remove_all(shots);
  EXPECT_EQ(PlayToTheWin(0, shots), 0);
  EXPECT_EQ(progress(), kLineLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 18"), 1);
  for (const char* label : {"line_play", "minigame_result"}) EXPECT_TRUE(Saved(shots, label)) << label;
}

TEST_F(LineAutoplayTest, ASeedThatSlipsFailsOnceAndStillWins) {
  unsigned seed = 1;
  while (!chatgame::DrawLineBotSlips(seed)) ++seed;
  auto shots = testing_support::UiDriver::ArtifactDir() / "line_autoplay_slip";
  std::filesystem::remove_all(shots);
  EXPECT_EQ(PlayToTheWin(seed, shots), 1);
  EXPECT_EQ(progress(), kLineLevel + 1);
  EXPECT_TRUE(Saved(shots, "line_failed"));
}

}  // namespace
