// The mini-game screen: skip on the newest level and back on an older one, its music,
// the level's lead-in, and the skip video that pays only while the game still runs.
#include "results/win_view_controller.h"
#include "engine/ui/text.h"
#include "tests/minigames/mini_game_fixture.h"

#include <algorithm>

namespace {

using chatgame::MiniGameViewController;
using chatgame::PelagorSimulatedBackend;
using namespace minigame_testing;

class MiniGameScreenTest : public MiniGameTest {};

TEST_F(MiniGameScreenTest, NewestLevelOffersSkipAnOlderOneBackWithTheLeadInWhenTheTableHasOne) {
  // The newest level, no lead-in in its row.
  BootMap(kNeedleLevel, [] { LevelRow(kNeedleLevel).erase("leadIn"); });
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(ui->IsVisible("SkipBtn"));
  EXPECT_FALSE(ui->IsVisible("BackBtn"));
  EXPECT_FALSE(Showing(view()->leadInBanner));
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), MiniGameViewController::kMusic), sounds.end());
  ui->Screenshot("needle_newest_level");

  // Replayed later, with a lead-in: back, no skip, and the banner.
  BootMap(kNeedleLevel + 3, [] { LevelRow(kNeedleLevel)["leadIn"] = "陆川说：先陪我玩个小游戏，赢了再告诉你答案。"; });
  ASSERT_TRUE(Launch());
  EXPECT_FALSE(ui->IsVisible("SkipBtn"));
  EXPECT_TRUE(ui->IsVisible("BackBtn"));
  EXPECT_TRUE(Showing(view()->leadInBanner));
  EXPECT_EQ(view()->leadInText->text(), "陆川说：先陪我玩个小游戏，赢了再告诉你答案。");
  game->StepSeconds(1);
  ui->Screenshot("needle_in_play_with_lead_in");
  ui->TapAt(ui->CenterOf("BackBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(progress(), kNeedleLevel + 3);
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
}

TEST_F(MiniGameScreenTest, ALeadInThatIsNotTextIsLoggedAndLeftOut) {
  BootMap(kNeedleLevel, [] { LevelRow(kNeedleLevel)["leadIn"] = 42; });
  ASSERT_TRUE(Launch());
  EXPECT_FALSE(Showing(view()->leadInBanner));
  EXPECT_TRUE(game->Logged("level 6 has a \"leadIn\" that is not text"));
  EXPECT_TRUE(needles()->IsPlaying());
}

class SkipTest : public MiniGameTest {
 protected:
  void SetUp() override {
    BootMap(kNeedleLevel, {}, true);
    ASSERT_TRUE(Launch());
    game->StepSeconds(PelagorSimulatedBackend::kLoadSeconds);  // a video is ready
    ASSERT_TRUE(ui->Tap("SkipBtn"));
    ASSERT_NE(sim->showingView(), nullptr);
    EXPECT_EQ(needles()->needleLeft(), 8);  // a press on a button fires no needle
  }
  void WatchToTheEnd() {
    game->StepSeconds(PelagorSimulatedBackend::kVideoSeconds + 0.1);
    ASSERT_TRUE(sim->WaitUntilDelivered());
    game->Step();
  }
};

TEST_F(SkipTest, AWatchedVideoRecordsTheWinAndLeavesForTheMap) {
  EXPECT_TRUE(needles()->IsPlaying());  // the game runs under the video
  WatchToTheEnd();
  EXPECT_FALSE(needles() && needles()->IsPlaying());
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 6"), 1);
}

TEST_F(SkipTest, AWinDuringTheVideoIsTheOnlyWin) {
  needles()->Win();  // as the last needle landing would, while the video plays
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  WatchToTheEnd();
  game->Step(2);
  EXPECT_EQ(progress(), kNeedleLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 6"), 1);
  EXPECT_TRUE(game->Logged("the skip video paid after the game had ended"));
  // The win goes its ordinary way: the panel, then the win screen.
  EXPECT_TRUE(Showing(view()->successPanel));
  EXPECT_TRUE(game->StepUntil([] { return engine::FindObjectOfType<chatgame::WinViewController>() != nullptr; }, 5));
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::ShootNeedle));
}

}  // namespace
