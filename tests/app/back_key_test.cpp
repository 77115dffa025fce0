// The back key (Esc) on every kind of screen of the real game, headless: the topmost
// thing on screen takes it first, as a phone's back key would.
#include "base/view_manager.h"
#include "chat/game_view_controller.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/storage/settings_store.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "sdk/ads_manager.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"
#include "widgets/alert_view_controller.h"
#include "widgets/setup_view_controller.h"
#include "widgets/toast_view_controller.h"

namespace chatgame {
namespace {

// Boots the game on the map or in a chat, then sends Esc as real key events, so the press takes
// the same way through the game as a player's would. Tests ask for the question box, the scene or
// the charm afterwards instead of calling handlers themselves.
class BackKeyTest : public testing_support::ScreenFixture {
 protected:
  void BootMap(int progress = 3) {
    // These statics and the map links live as long as the process, so without the reset a map
    // booted here would start from what an earlier test or boot left behind.
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    MainMapLinks::Get() = MainMapLinks{};
    Boot(int(SceneType::Main), [progress] {
      engine::Settings().SetInt("CurrentProgress", progress);
      GameManager::Instance()->UpdateCheckInTime();  // no check-in offer over the map
    });
    // Lets the screen settle before a test presses anything; a press made while a scene fade runs
    // is ignored, as the last test here shows.
    game->StepSeconds(1);
  }
  // Level `level` in the game scene, as a new player starts it; the intro card is up.
  PelagorSimulatedBackend* BootChat(int level = 3, int charm = 100) {
    // The charm of 100 is the starting point for the result-screen sums below. The backend is
    // handed back for the test that watches videos; the others drop it.
    auto* sim = BootWithSdk<PelagorSimulatedBackend>(int(SceneType::Game), [level, charm] {
      engine::Settings().SetInt("CurrentProgress", level);
      engine::Settings().SetInt("Charm", charm);
      GameManager::Instance()->StarGameByLevel(level, false);
    });
    game->StepSeconds(1);
    return sim;
  }
  // Takes two frames: one runs with Esc down, the next with it up. Without the release a second
  // call would look like a key still held, not a new press.
  void PressBack() {
    engine::Input::KeyDown(engine::Key::Escape);
    game->Step();
    engine::Input::KeyUp(engine::Key::Escape);
    game->Step();
  }
  // No alert instance counts as not shown, and so does one that exists but is inactive itself or
  // under an inactive parent.
  bool AlertShown() {
    AlertViewController* alert = AlertViewController::m_Instance.get();
    return alert && alert->gameObject()->activeInHierarchy();
  }
  // Steps the game until the scene is active; false when the limit of 2 runs out first.
  bool ReachesScene(SceneType scene) {
    return game->StepUntil([&] { return game->activeSceneIndex() == int(scene); }, 2);
  }
  int Charm() { return GameManager::Instance()->Charm(); }
  // Clears the links for whatever test runs next in this process, which need not call BootMap.
  ~BackKeyTest() override { MainMapLinks::Get() = MainMapLinks{}; }
};

TEST_F(BackKeyTest, OnTheMapBackAsksBeforeQuittingAndNoKeepsPlaying) {
  BootMap();
  PressBack();
  ASSERT_TRUE(AlertShown());
  EXPECT_EQ(ui->TextOf("UICanvas/AlertView/Card/TextText"), "退出游戏？");
  ui->Screenshot("back_key_quit_question");
  PressBack();  // back on the question answers no
  EXPECT_FALSE(AlertShown());
  EXPECT_FALSE(engine::Engine::Instance().quitRequested());

  // Asks a second time in the same run, so a refused question must not use up the back key on the
  // map.
  PressBack();
  ASSERT_TRUE(AlertShown());
  ASSERT_TRUE(ui->Tap("UICanvas/AlertView/Card/YesBtn"));
  EXPECT_TRUE(engine::Engine::Instance().quitRequested());
  EXPECT_EQ(engine::Engine::Instance().exitCode(), 0);
}

TEST_F(BackKeyTest, APopupOverTheMapClosesFirst) {
  BootMap();
  ASSERT_TRUE(ui->Tap("SetupBtn"));
  game->Step();
  ASSERT_TRUE(ui->IsVisible("UICanvas/SetupView/Panel"));
  PressBack();
  EXPECT_FALSE(ui->IsVisible("UICanvas/SetupView/Panel"));
  EXPECT_FALSE(AlertShown());
  // A hidden panel alone is not enough: the view manager must also have the map as its current
  // view again, or the next press would have the wrong target.
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), engine::FindObjectOfType<MainViewController>());
}

TEST_F(BackKeyTest, AToastPassesTheKeyToTheScreenUnderIt) {
  // With progress 1 the friend button is still locked, so the tap brings up a toast and not the
  // friend screen.
  BootMap(1);
  ASSERT_TRUE(ui->Tap("FriendBtn"));  // "玩过第一关后解锁"
  ASSERT_TRUE(ui->IsVisible("ToastView"));
  PressBack();
  // The quit question belongs to the map, so seeing it after a single press shows that the toast
  // did not use the key up.
  EXPECT_TRUE(AlertShown());
}

TEST_F(BackKeyTest, BackLeavesAChatForTheMapAsTheBackArrowDoes) {
  BootChat();
  ASSERT_TRUE(ui->IsVisible("GameView"));
  PressBack();
  EXPECT_TRUE(ReachesScene(SceneType::Main));
  // Leaving a level counts as neither won nor lost: progress stays at the 3 that BootChat stored.
  EXPECT_EQ(engine::Settings().GetInt("CurrentProgress"), 3);
}

TEST_F(BackKeyTest, OnAResultPanelBackMovesOnToTheWinScreen) {
  BootChat();
  auto* chat = engine::FindObjectOfType<GameViewController>();
  // Sets up the end of a level by hand, so the result panel appears without playing the chat
  // through.
  chat->isPlayingLastLevel = true;
  chat->SuccessWithText("聊得不错");
  game->Step();
  PressBack();
  auto* win = ViewManager::GetViewController<WinViewController>();
  ASSERT_TRUE(win && win->gameObject()->activeInHierarchy());
  // The win screen opens inside the chat's scene, so this one press must not have gone on to the
  // map as well.
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Game));
}

TEST_F(BackKeyTest, OnTheWinAndLoseScreensBackContinuesToTheMap) {
  struct Case {
    const char* what;
    bool win;
    // Counted from the 100 that BootChat stores: winning adds 10 and gives 110, losing takes 20
    // and gives 80.
    int charmAfter;
  };
  for (const Case& c : {Case{"win", true, 110}, Case{"lose", false, 80}}) {
    SCOPED_TRACE(c.what);
    // Boots afresh for each case. Carried over from the win, the charm would be 110 and the loss
    // would end at 90, not 80.
    BootChat();
    // With no unlock to present there is no countdown, so half a second later the win screen
    // already accepts back. The next test covers the other case.
    GameManager::Instance()->levelOutcome.gameSuccessData.reset();
    if (c.win) ViewManager::Open<WinViewController>();
    else ViewManager::Open<LoseViewController>();
    game->StepSeconds(0.5);
    PressBack();
    EXPECT_TRUE(ReachesScene(SceneType::Main));
    EXPECT_EQ(Charm(), c.charmAfter);
  }
}

TEST_F(BackKeyTest, DuringAnUnlockCountdownBackWaitsThenContinues) {
  BootChat();
  GameSuccessData earned;
  earned.unlockingItemType = UnlockingItemType::Friend;
  earned.ID = 1;
  earned.photoName = "小雨";
  GameManager::Instance()->levelOutcome.gameSuccessData = earned;
  // Opened after the outcome is stored, since the earned friend is what makes this screen count
  // down before it lets the player go on.
  auto* win = ViewManager::Open<WinViewController>();
  game->Step();
  PressBack();
  EXPECT_FALSE(win->isLeaving());
  // The first press came one frame after opening, inside the countdown; 3.2 s more takes the
  // second one past its end.
  game->StepSeconds(3.2);
  PressBack();
  EXPECT_TRUE(win->isLeaving());
}

TEST_F(BackKeyTest, ARewardVideoPlaysOnButAnInterstitialCloses) {
  auto* sim = BootChat();
  game->StepSeconds(1);  // videos have loaded
  auto* win = ViewManager::Open<WinViewController>();
  game->Step();
  win->OnClickAdBtn();
  game->Step();
  ASSERT_NE(sim->showingView(), nullptr);
  PressBack();
  EXPECT_NE(sim->showingView(), nullptr);  // the reward video plays on
  EXPECT_FALSE(win->isLeaving());          // and the screen under it heard nothing

  // The reward video has to end by itself, as back cannot close it. Only then can the interstitial
  // be the one showing.
  ASSERT_TRUE(game->StepUntil([&] { return sim->showingView() == nullptr; }, 5));
  game->StepSeconds(1);
  AdsManager::Instance()->ShowInterstitalAd();
  game->Step();
  ASSERT_NE(sim->showingView(), nullptr);
  PressBack();
  EXPECT_EQ(sim->showingView(), nullptr);
  // The press that closed the interstitial must not also reach the win screen beneath, or one key
  // press would do two things.
  EXPECT_FALSE(win->isLeaving());
}

TEST_F(BackKeyTest, DuringTheSceneFadeBackIsIgnored) {
  BootMap();
  ASSERT_TRUE(ui->Tap("StartBtn"));  // the fade to the chat begins
  PressBack();
  // Neither the map being left nor the chat being entered may act on the press, and the scene
  // change itself must still complete.
  EXPECT_FALSE(AlertShown());
  EXPECT_TRUE(ReachesScene(SceneType::Game));
}

}  // namespace
}  // namespace chatgame
