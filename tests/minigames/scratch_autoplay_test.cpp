// The demo bot plays the scratch-off level from the map as a player would: sweeps across
// the card until the layer is gone, the win, and back to the map.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "minigames/scratch/wipe_game.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "tests/minigames/mini_game_fixture.h"
#include "tests/support/ui_driver.h"

#include <filesystem>

namespace {

using namespace minigame_testing;

constexpr int kScratchLevel = 10;

class ScratchAutoplayTest : public MiniGameTest {};

TEST_F(ScratchAutoplayTest, SweepsTheCardCleanAndWins) {
  auto shots = testing_support::UiDriver::ArtifactDir() / "scratch_autoplay";
  std::filesystem::remove_all(shots);
  BootMap(kScratchLevel);
  chatgame::Autoplay::Start(0, false);
  chatgame::ScreenshotRecorder::Start(shots);
  int stamps = 0;
  bool won = game->StepUntil([&] {
    auto* g = engine::FindObjectOfType<chatgame::WipeGame>();
    if (g) stamps = g->stampsPlaced();
    return g && g->winRecorded();
  }, 90);
  bool back = won && ReachesMainMap(30);
  chatgame::Autoplay::Stop();
  chatgame::ScreenshotRecorder::Stop();
  ASSERT_TRUE(won);
  EXPECT_TRUE(back);
  EXPECT_GT(stamps, 100);  // rubbed, not skipped
  EXPECT_EQ(progress(), kScratchLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 10"), 1);
  for (const char* label : {"scratch_play", "scratch_won", "minigame_result"}) {
    bool saved = false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
      saved = saved || entry.path().filename().string().find(std::string("_") + label + ".png") != std::string::npos;
    EXPECT_TRUE(saved) << label;
  }
}

}  // namespace
