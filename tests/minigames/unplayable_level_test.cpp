// A mini-game level that cannot be played here still leads somewhere and back: a game not
// built yet, a scene number the build lacks, a level number without a preset, a preset
// naming a missing picture. Each is logged with what is missing; the notice shows with the
// back button; nothing is won or changed.
#include "engine/core/scene.h"
#include "minigames/needle/shoot_needle_scene.h"
#include "engine/ui/text.h"
#include "tests/minigames/mini_game_fixture.h"

namespace {

using namespace minigame_testing;

struct UnplayableCase {
  const char* name;
  int levelId;                       // level 6's id for the case
  bool breakSprite;                  // the needle preset names a picture the sheet lacks
  int scene;                         // the scene that opens
  std::vector<std::string> logged;   // every piece appears in one error line
  const char* alsoLogged = "";       // and this in another
};

class UnplayableLevel : public MiniGameTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableLevel, IsLoggedShowsTheNoticeAndLeadsBackWithNoWin) {
  const UnplayableCase& c = GetParam();
  BootMap(kNeedleLevel, [&c] { LevelRow(kNeedleLevel)["ID"] = c.levelId; });
  if (c.breakSprite) {
    engine::SceneManager::Register(int(SceneType::ShootNeedle), "ShootNeedle", [](engine::Scene& scene) {
      chatgame::BuildShootNeedleScene(scene);
      engine::FindObjectOfType<chatgame::ShootNeedles>(true)->skins[0].objects[1].sprite = "needle_pin_gone";
    });
  }
  ASSERT_TRUE(Launch());
  EXPECT_EQ(game->activeSceneIndex(), c.scene);
  bool found = false;
  for (auto& line : game->logLines()) {
    bool all = true;
    for (auto& piece : c.logged) all = all && line.find(piece) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << "no error line with every piece";
  EXPECT_TRUE(game->Logged(c.alsoLogged));
  auto* mini = engine::FindObjectOfType<chatgame::MiniGameBase>();
  ASSERT_NE(mini, nullptr);
  EXPECT_TRUE(mini->isUnplayable());
  EXPECT_FALSE(mini->IsPlaying());
  EXPECT_TRUE(view()->isShowingNotice());
  EXPECT_EQ(view()->noticeText->text(), chatgame::MiniGameViewController::kUnplayableNotice);
  EXPECT_FALSE(ui->IsVisible("SkipBtn"));  // the newest level: no skip to a win
  EXPECT_TRUE(ui->IsVisible("BackBtn"));
  if (std::string(c.name) == "GameNotBuiltYet") ui->Screenshot("minigame_stand_in");
  mini->Skip();
  mini->Win();
  game->StepSeconds(0.5);
  EXPECT_FALSE(Showing(view()->successPanel));
  EXPECT_EQ(progress(), kNeedleLevel);

  // Either way back works: the card's button (the bar's back button goes the same way).
  ASSERT_TRUE(ui->Tap(std::string(c.name) == "SceneNotInTheBuild" ? "BackBtn" : "NoticeBackBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(progress(), kNeedleLevel);
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableLevel,
    ::testing::Values(
        UnplayableCase{"GameNotBuiltYet", 2000701, false, int(SceneType::WipeGame),
                       {"Mini-game level 6", "id 2000701", "no game for its scene 7"}, ""},
        UnplayableCase{"SceneNotInTheBuild", 2001101, false, chatgame::kMiniGameStandInScene,
                       {"Mini-game level 6", "no game for its scene 11"},
                       "Level 6 (id 2001101) is played in scene 11, which this build does not have"},
        UnplayableCase{"NoPresetForTheLevelNumber", 2000609, false, int(SceneType::ShootNeedle),
                       {"Mini-game level 6", "there is no needle preset \"9\""}, ""},
        UnplayableCase{"PresetNamesAMissingSprite", 2000601, true, int(SceneType::ShootNeedle),
                       {"Mini-game level 6", "names the sprite \"needle_pin_gone\"", "Atlas/minigame_needle"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
