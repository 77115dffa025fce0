// The buttons of every screen click, as the game's sounding buttons do, and keep quiet
// while the player has switched effects off.
#include "audio/audio_manager.h"
#include "base/view_manager.h"
#include "data/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/settings_store.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "tests/support/screen_fixture.h"
#include "widgets/sounds.h"

#include <string>
#include <vector>

namespace chatgame {
namespace {

class SoundingButtonsTest : public testing_support::ScreenFixture {
 protected:
  void BootIn(SceneType scene, bool effectsOn) {
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    MainMapLinks::Get() = MainMapLinks{};
    Boot(int(scene), [effectsOn] {
      engine::Settings().SetInt("CurrentProgress", 3);
      engine::Settings().SetInt("IsSfxOn", effectsOn ? 1 : 0);
      GameManager::Instance()->UpdateCheckInTime();
      GameManager::Instance()->StarGameByLevel(3, false);
    });
    game->StepSeconds(1);
  }
  // Taps `path` and tells whether the click was heard (one shot "Button" on the effects).
  bool Clicks(const std::string& path) {
    std::vector<std::string> asked;
    int listener = sounds::requested().Subscribe([&](const std::string& s) { asked.push_back(s); });
    engine::AudioSource* effects = AudioManager::Instance()->GetAudioSource();
    effects->Stop();  // whatever sounded before
    bool tapped = ui->Tap(path);
    bool heard = effects->oneShotsPlaying() > 0;
    sounds::requested().Unsubscribe(listener);
    EXPECT_TRUE(tapped) << path;
    bool askedForClick = std::find(asked.begin(), asked.end(), "Button") != asked.end();
    std::string all;
    for (auto& a : asked) all += a + ",";
    EXPECT_TRUE(askedForClick) << path << " asked: " << all;
    return askedForClick && heard;
  }
  ~SoundingButtonsTest() override { MainMapLinks::Get() = MainMapLinks{}; }
};

TEST_F(SoundingButtonsTest, MapChatWinAndLoseButtonsClickUnlessEffectsAreOff) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "effects on" : "effects off");
    BootIn(SceneType::Main, on);
    EXPECT_EQ(Clicks("SetupBtn"), on);
    EXPECT_EQ(Clicks("UICanvas/SetupView/Panel/CloseBtn"), on);
    EXPECT_EQ(Clicks("UICanvas/MainView/Map/RightArrow"), on);
    BootIn(SceneType::Main, on);
    EXPECT_EQ(Clicks("UICanvas/MainView/Map/Content/Page0/Icons/1/Button"), on);  // a finished level

    BootIn(SceneType::Game, on);
    ViewManager::Open<WinViewController>();
    game->Step();
    EXPECT_EQ(Clicks("UICanvas/WinView/Card/RewardLayout/PreClaim/ContinueBtn"), on);
    BootIn(SceneType::Game, on);
    ViewManager::Open<LoseViewController>();
    game->Step();
    EXPECT_EQ(Clicks("UICanvas/LoseView/Card/AdBtn"), on);
    BootIn(SceneType::Game, on);
    game->StepSeconds(3.5);  // the intro card has gone
    EXPECT_EQ(Clicks("UICanvas/GameView/Top/BackBtn/Icon"), on);  // the arrow on its clear circle
  }
}

}  // namespace
}  // namespace chatgame
