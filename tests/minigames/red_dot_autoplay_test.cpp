// The demo bot plays the red-dot level from the map as a player would (the slot machine,
// the guide's dot, then every dot it sees), and wins.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "minigames/red_dot/reddot.h"
#include "tests/minigames/mini_game_fixture.h"
#include "tests/support/ui_driver.h"

#include <filesystem>

namespace {

using namespace minigame_testing;

// Plays the level once per autoplay seed, with the bot and the screenshot recorder running side by
// side, then judges the run by saved progress, log lines, pop sounds and picture files.
constexpr int kRedDotLevel = 22;

class RedDotAutoplayTest : public MiniGameTest {
 protected:
  // The missing-folder check comes first because directory_iterator throws on a path that isn't
  // there.
  static bool Saved(const std::filesystem::path& shots, const std::string& label) {
    if (!std::filesystem::exists(shots)) return false;
    for (auto& entry : std::filesystem::directory_iterator(shots))
      if (entry.path().filename().string().find("_" + label + ".png") != std::string::npos) return true;
    return false;
  }
};

TEST_F(RedDotAutoplayTest, PopsEveryDotItSeesFromTheGuidesOnAndWins) {
  for (unsigned seed : {0u, 7u}) {
    auto shots = testing_support::UiDriver::ArtifactDir() / ("red_dot_autoplay_seed" + std::to_string(seed));
    // Pictures left by an earlier run would otherwise satisfy Saved.
    std::filesystem::remove_all(shots);
    BootMap(kRedDotLevel);
    chatgame::Autoplay::Start(seed, false);
    chatgame::ScreenshotRecorder::Start(shots);
    bool won = game->StepUntil([] {
      auto* g = engine::FindObjectOfType<chatgame::Reddot>();
      return g && g->winRecorded();
    }, 240);
    // Without a win the && skips the wait for the map.
    bool back = won && ReachesMainMap(30);
    // Both stop before the asserts, since a failed ASSERT_TRUE leaves the test at once.
    chatgame::Autoplay::Stop();
    chatgame::ScreenshotRecorder::Stop();
    ASSERT_TRUE(won) << "seed " << seed;
    EXPECT_TRUE(back) << "seed " << seed;
    EXPECT_EQ(progress(), kRedDotLevel + 1);
    EXPECT_EQ(LinesWith("#W# Finish level: 22"), 1);
    // Exact counts hold for the second seed only if BootMap starts sounds and log afresh.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), chatgame::Reddot::kPopSound), chatgame::Reddot::kDots);
    for (const char* label : {"reddot_play", "minigame_result"}) EXPECT_TRUE(Saved(shots, label)) << label;
  }
}

}  // namespace
