// The settings screen driven through the real input: the switches grey out at once and as
// stored, the sound switch's own click follows the new setting, and it closes both ways.
#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/storage/settings_store.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/setup_view_controller.h"
#include "widgets/style.h"

#include <gtest/gtest.h>

namespace chatgame::widget_test {
namespace {

using engine::Settings;

// A plain screen to open the settings over, as the main map does.
class HomeViewController : public ViewController {};

class SetupViewTest : public WidgetTest {
 protected:
  void BuildScene(engine::RectTransform* root) override {
    auto* home = kit::Screen(root, "HomeView");
    home->gameObject()->AddComponent<HomeViewController>();
    kit::TitleBar(home, "聊天物语");
    kit::ImageNode(home, "Map", "", engine::Color::Hex(0xE9E2F3))->rectTransform()->SetSizeDelta({900, 1200});
    view = BuildSetupView(root);
  }
  void Open() {
    if (!ViewManager::Instance()->m_CurrentView) ViewManager::Push<HomeViewController>();
    ViewManager::Push<SetupViewController>();
    game->Step();
  }
  bool musicGrey() const { return view->musicImage->isGrey(); }
  bool soundGrey() const { return view->sfxImage->isGrey(); }
  // The switch's icon is the struck-through one.
  static bool struck(const SetupViewController::SwitchIcon& icon) {
    return icon.image->sprite() && icon.image->sprite() == icon.off;
  }
  bool shown() const { return view->gameObject()->activeInHierarchy(); }

  SetupViewController* view = nullptr;
};

constexpr const char* kMusic = "UICanvas/SetupView/Panel/MusicBtn";
constexpr const char* kSound = "UICanvas/SetupView/Panel/SoundBtn";

TEST_F(SetupViewTest, MusicOffGreysThePictureAtOnceAndReopeningShowsItGrey) {
  audio()->PlayMusic("VacationDay");
  Open();
  EXPECT_FALSE(musicGrey());
  EXPECT_FALSE(soundGrey());
  EXPECT_EQ(ui->TextOf("UICanvas/SetupView/Panel/MusicLabel"), "音乐");
  EXPECT_EQ(ui->TextOf("UICanvas/SetupView/Panel/SoundLabel"), "音效");
  ui->Screenshot("setup_view");

  EXPECT_FALSE(struck(view->musicIcon));
  ASSERT_TRUE(ui->Tap(kMusic));
  EXPECT_TRUE(musicGrey());
  EXPECT_TRUE(struck(view->musicIcon));  // a muted symbol, not only grey
  EXPECT_FALSE(soundGrey());
  EXPECT_FALSE(struck(view->sfxIcon));
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 0);
  EXPECT_TRUE(audio()->GetMusicAudioSource()->mute());
  EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying());
  ui->Screenshot("setup_view_music_off");

  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/CloseBtn"));
  EXPECT_FALSE(shown());
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), ViewManager::GetViewController<HomeViewController>());
  Open();
  EXPECT_TRUE(musicGrey());

  EXPECT_TRUE(struck(view->musicIcon));
  ASSERT_TRUE(ui->Tap(kMusic));
  EXPECT_FALSE(musicGrey());
  EXPECT_FALSE(struck(view->musicIcon));
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 1);
  EXPECT_FALSE(audio()->GetMusicAudioSource()->mute());
}

TEST_F(SetupViewTest, TheSoundSwitchClicksOnlyWhenItSwitchesEffectsOn) {
  Open();
  audio()->StopPlayAudio();
  ASSERT_TRUE(ui->Tap(kSound));
  EXPECT_TRUE(soundGrey());
  EXPECT_TRUE(struck(view->sfxIcon));
  EXPECT_EQ(Settings().GetInt("IsSfxOn", -1), 0);
  EXPECT_EQ(oneShots(), 0) << "switching effects off is silent";
  ASSERT_TRUE(ui->Tap(kSound));
  EXPECT_FALSE(soundGrey());
  EXPECT_EQ(Settings().GetInt("IsSfxOn", -1), 1);
  EXPECT_EQ(oneShots(), 1);
}

TEST_F(SetupViewTest, ATapBesideTheCardClosesAndOneOnTheCardDoesNot) {
  Open();
  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/Title"));
  EXPECT_TRUE(shown());
  ui->TapAt({20, 20});  // the dimmed corner
  EXPECT_FALSE(shown());
  EXPECT_TRUE(ui->IsVisible("UICanvas/HomeView"));
}

TEST_F(SetupViewTest, TheDemoBotClosesTheScreen) {
  Open();
  Autoplay::Start(0, false);
  bool closed = game->StepUntil([&] { return !shown(); }, 3);
  Autoplay::Stop();
  EXPECT_TRUE(closed);
}

class SetupViewStoredOff : public SetupViewTest {
 protected:
  void SetUp() override {
    Boot([] {
      Settings().SetInt("IsMusicOn", 0);
      Settings().SetInt("IsSfxOn", 0);
    });
  }
};

TEST_F(SetupViewStoredOff, ShowsBothSwitchesGreyOnFirstOpen) {
  Open();
  EXPECT_TRUE(musicGrey());
  EXPECT_TRUE(soundGrey());
  ui->Screenshot("setup_view_all_off");
}

}  // namespace
}  // namespace chatgame::widget_test
