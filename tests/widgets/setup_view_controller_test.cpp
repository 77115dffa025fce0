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

// Puts the settings screen over a plain home screen and works it by tapping object paths. After a
// tap the tests compare the picture on the switch, the stored setting and the audio itself,
// because each could be right while another is wrong. BuildScene() fills view, so it is null until
// the scene has been built.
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
    // Home is pushed only when no screen is current. On a second Open() in the same test it is
    // already there from the close before, and pushing it again would stack it twice.
    if (!ViewManager::Instance()->m_CurrentView) ViewManager::Push<HomeViewController>();
    ViewManager::Push<SetupViewController>();
    game->Step();
  }
  bool musicGrey() const { return view->musicImage->isGrey(); }
  bool soundGrey() const { return view->sfxImage->isGrey(); }
  // The switch's icon is the struck-through one.
  static bool struck(const SetupViewController::SwitchIcon& icon) {
    // The first half matters: if both the shown sprite and the off sprite were missing, null would
    // equal null and the switch would count as struck through.
    return icon.image->sprite() && icon.image->sprite() == icon.off;
  }
  bool shown() const { return view->gameObject()->activeInHierarchy(); }

  SetupViewController* view = nullptr;
};

constexpr const char* kMusic = "UICanvas/SetupView/Panel/MusicBtn";
constexpr const char* kSound = "UICanvas/SetupView/Panel/SoundBtn";

TEST_F(SetupViewTest, MusicOffGreysThePictureAtOnceAndReopeningShowsItGrey) {
  // Music has to be running first, so that the test can tell muted from stopped: after the switch
  // the source is muted but still playing.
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
  // The fallback of -1 is neither on nor off, so a setting that was never written cannot pass as
  // either.
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 0);
  EXPECT_TRUE(audio()->GetMusicAudioSource()->mute());
  EXPECT_TRUE(audio()->GetMusicAudioSource()->isPlaying());
  ui->Screenshot("setup_view_music_off");

  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/CloseBtn"));
  EXPECT_FALSE(shown());
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), ViewManager::GetViewController<HomeViewController>());
  // Opening again shows that the grey state comes back with the screen and does not belong only to
  // the tap that caused it.
  Open();
  EXPECT_TRUE(musicGrey());

  EXPECT_TRUE(struck(view->musicIcon));
  // The second tap starts from the reopened screen, so it also shows that the switch turns from
  // the stored state: 0 becomes 1, and the source is heard again.
  ASSERT_TRUE(ui->Tap(kMusic));
  EXPECT_FALSE(musicGrey());
  EXPECT_FALSE(struck(view->musicIcon));
  EXPECT_EQ(Settings().GetInt("IsMusicOn", -1), 1);
  EXPECT_FALSE(audio()->GetMusicAudioSource()->mute());
}

TEST_F(SetupViewTest, TheSoundSwitchClicksOnlyWhenItSwitchesEffectsOn) {
  Open();
  // Clears sounds made before the taps. The count then goes from 0 after switching off to 1 after
  // switching on, so the click obeys the setting as it is after the tap.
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
  // The title lies on the card, so this tap must be held back from the background that closes the
  // screen.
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
  // Stopped before the result is checked, so the bot does not go on playing after this test.
  Autoplay::Stop();
  EXPECT_TRUE(closed);
}

// The reading rows: a tap stores the choice and lights its pill alone; reopened, the stored
// choice is lit.
TEST_F(SetupViewTest, TextSpeedAndSizeAreStoredAndTheChosenPillIsLit) {
  Open();
  // Returns the index of the lit pill, or -1 if none is lit. A second lit pill fails the test
  // inside the loop, since the index alone would hide it.
  auto lit = [](const std::vector<SetupViewController::Choice>& row) {
    int on = -1;
    for (size_t i = 0; i < row.size(); ++i)
      if (row[i].face->color() == style::kPrimary) {
        EXPECT_EQ(on, -1) << "two choices lit";
        on = int(i);
      }
    return on;
  };
  // With nothing chosen yet, the first pill of each row is the lit one.
  EXPECT_EQ(lit(view->speedChoices), 0);
  EXPECT_EQ(lit(view->sizeChoices), 0);
  EXPECT_EQ(ui->TextOf("UICanvas/SetupView/Panel/SpeedLabel"), "文字速度");
  EXPECT_EQ(ui->TextOf("UICanvas/SetupView/Panel/Speed/Instant"), "瞬间");
  EXPECT_EQ(ui->TextOf("UICanvas/SetupView/Panel/Size/Large"), "大");
  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/Speed/Instant"));
  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/Size/Large"));
  // The stored number is the pill's index in its row: Instant is the third speed, so 2, and Large
  // is the second size, so 1.
  EXPECT_EQ(Settings().GetInt("TextSpeed", -1), 2);
  EXPECT_EQ(Settings().GetInt("TextSize", -1), 1);
  EXPECT_EQ(lit(view->speedChoices), 2);
  EXPECT_EQ(lit(view->sizeChoices), 1);
  EXPECT_EQ(oneShots(), 2) << "each pill clicks";
  ui->Screenshot("setup_view_reading");
  // Changes the speed only. After reopening, speed reads 1 and size is still 1, so one row does
  // not disturb the other.
  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/Speed/Fast"));
  ASSERT_TRUE(ui->Tap("UICanvas/SetupView/Panel/CloseBtn"));
  Open();
  EXPECT_EQ(lit(view->speedChoices), 1);
  EXPECT_EQ(lit(view->sizeChoices), 1);
}

class SetupViewStoredOff : public SetupViewTest {
 protected:
  void SetUp() override {
    // The settings are written in the boot callback and not in the test body, so the screen meets
    // them as left by an earlier run.
    Boot([] {
      Settings().SetInt("IsMusicOn", 0);
      Settings().SetInt("IsSfxOn", 0);
    });
  }
};

// Values no version of the game writes read as the normal choices.
class SetupViewUnknownReading : public SetupViewTest {
 protected:
  void SetUp() override {
    Boot([] {
      // 5 is beyond the last speed index, 2, and the size is stored as a string where a number is
      // expected. Neither may light a wrong pill or index past the row.
      Settings().SetInt("TextSpeed", 5);
      Settings().SetString("TextSize", "huge");
    });
  }
};

TEST_F(SetupViewUnknownReading, ShowsTheNormalChoicesLit) {
  Open();
  EXPECT_EQ(view->speedChoices[0].face->color(), style::kPrimary);
  EXPECT_EQ(view->sizeChoices[0].face->color(), style::kPrimary);
  // The fallback must reach the values used for showing text too, not just the pills: both scales
  // stay at 1.
  EXPECT_EQ(ReadingSettings::DelayScale(), 1.0f);
  EXPECT_EQ(ReadingSettings::TextScale(), 1.0f);
}

TEST_F(SetupViewStoredOff, ShowsBothSwitchesGreyOnFirstOpen) {
  Open();
  EXPECT_TRUE(musicGrey());
  EXPECT_TRUE(soundGrey());
  ui->Screenshot("setup_view_all_off");
}

}  // namespace
}  // namespace chatgame::widget_test
