// The win screen driven headless: which panel and layout each earning gets, the claim
// countdown, the swinging pointer and the video that pays its multiple, continuing, and
// rewards that come late, twice or for a screen that is gone.
#include "tests/results/results_fixture.h"

#include "data/data_manager.h"
#include "engine/anim/tweens.h"
#include "engine/ui/ui.h"
#include "results/arrow.h"
#include "widgets/charm_view.h"
#include "widgets/ui_kit.h"

#include <cmath>

namespace {

using chatgame::PelagorSimulatedBackend;
using chatgame::UnlockingItemType;
using results_test::Earned;

class WinViewTest : public results_test::ResultsTest {
 protected:
  engine::Image* ImageOf(const char* name) { return game->Find(name)->GetComponent<engine::Image>(); }
};

struct LayoutCase {
  const char* label;
  std::optional<chatgame::GameSuccessData> earned;
  const char* panel;
  const char* layout;
  const char* title;
};

TEST_F(WinViewTest, EachEarningShowsItsPanelLayoutAndTitle) {
  const LayoutCase cases[] = {
      {"nothing", std::nullopt, "DefaultPanel", "RewardLayout", "恭喜过关！"},
      {"none type", Earned(UnlockingItemType::None), "DefaultPanel", "RewardLayout", "恭喜过关！"},
      {"avatar 2/3", Earned(UnlockingItemType::Avatar, 2.0f / 3, 3), "AvatarPanel", "RewardLayout", "恭喜过关！"},
      {"avatar done", Earned(UnlockingItemType::Avatar, 1, 3), "AvatarPanel", "AlternativeLayout", "恭喜获得新头像！"},
      {"wallpaper 1/2", Earned(UnlockingItemType::Wallpaper, 0.5f, 2), "WallpaperPanel", "RewardLayout", "恭喜过关！"},
      {"wallpaper done", Earned(UnlockingItemType::Wallpaper, 1, 2), "WallpaperPanel", "AlternativeLayout", "恭喜获得新壁纸！"},
      {"photo", Earned(UnlockingItemType::Photo, 0, 0, "海边的我们"), "PhotoPanel", "AlternativeLayout", "恭喜解锁新合影！"},
      {"friend", Earned(UnlockingItemType::Friend, 0, 4, "阿杰"), "FriendPanel", "AlternativeLayout", "恭喜解锁新好友！"},
  };
  const char* panels[] = {"DefaultPanel", "WallpaperPanel", "PhotoPanel", "AvatarPanel", "FriendPanel"};
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.label);
    BootResults();
    OpenWin(c.earned);
    for (const char* panel : panels) EXPECT_EQ(game->IsActive(panel), std::string(panel) == c.panel) << panel;
    bool reward = std::string(c.layout) == "RewardLayout";
    EXPECT_EQ(game->IsActive("RewardLayout"), reward);
    EXPECT_EQ(game->IsActive("AlternativeLayout"), !reward);
    EXPECT_EQ(game->IsActive(reward ? "PreClaim" : "AltPreClaim"), true);
    EXPECT_EQ(game->IsActive(reward ? "PostClaim" : "AltPostClaim"), false);
    EXPECT_EQ(ui->IsVisible("BackBtn"), reward);
    EXPECT_EQ(ui->TextOf("UICanvas/WinView/Card/Title"), c.title);
  }
}

TEST_F(WinViewTest, PicturesFillToTheirProgressOverOneSecond) {
  BootResults();
  OpenWin(Earned(UnlockingItemType::Avatar, 2.0f / 3, 3));
  engine::Image* fill = ImageOf("UICanvas/WinView/Card/Panels/AvatarPanel/AvatarFrame/Fill");
  ASSERT_NE(fill->sprite(), nullptr);
  EXPECT_LT(fill->fillAmount(), 0.2f);
  game->StepSeconds(0.5);
  EXPECT_GT(fill->fillAmount(), 0.3f);
  EXPECT_LT(fill->fillAmount(), 2.0f / 3);
  game->StepSeconds(0.6);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 2.0f / 3);
  EXPECT_FALSE(game->IsActive("UICanvas/WinView/Card/Panels/AvatarPanel/TowardBtn"));  // nothing to open yet
  ui->Screenshot("win_reward_layout_avatar");
}

TEST_F(WinViewTest, PhotoAndFriendPanelsNameWhatWasUnlocked) {
  BootResults();
  OpenWin(Earned(UnlockingItemType::Photo, 0, 0, "海边的我们"));
  ASSERT_NE(ImageOf("PhotoImage")->sprite(), nullptr);
  EXPECT_EQ(ImageOf("PhotoImage")->sprite()->name(), "合影解锁-海边的我们");
  EXPECT_EQ(ui->TextOf("PhotoText"), "解锁合影人物：海边的我们");
  ui->Screenshot("win_photo_unlock");

  BootResults();
  OpenWin(Earned(UnlockingItemType::Friend, 0, 4, "阿杰"));
  ASSERT_NE(ImageOf("FriendAvatarImage")->sprite(), nullptr);
  EXPECT_EQ(ImageOf("FriendAvatarImage")->sprite()->name(), "阿杰");
  EXPECT_EQ(ui->TextOf("FriendNameText"), "阿杰");
}

// "去看看" on a friend opens the friends screen over the win screen, on a canvas raised to
// 2; back returns to the win screen with the canvas's order as it was.
TEST_F(WinViewTest, TowardAFriendOpensTheFriendsScreenAndBackRestoresTheWinScreen) {
  BootResults();
  chatgame::DataManager::Instance()->SetFriendProgress(1, 0);  // what the win rules did
  auto* win = OpenWin(Earned(UnlockingItemType::Friend, 0, 1, "阿杰"));
  auto* canvas = chatgame::ViewController::GetUICanvas()->GetComponent<engine::Canvas>();
  int order = canvas->sortingOrder();
  ASSERT_TRUE(ui->Tap("UICanvas/WinView/Card/Panels/FriendPanel/TowardBtn"));
  EXPECT_TRUE(ui->IsVisible("UICanvas/FriendView"));
  EXPECT_EQ(ui->TextOf("UICanvas/FriendView/List/Content/Friend1/NameText"), "阿杰");
  EXPECT_EQ(canvas->sortingOrder(), 2);
  // Drawn over the win screen, under the toasts.
  EXPECT_GT(game->Find("UICanvas/FriendView")->transform()->GetSiblingIndex(),
            game->Find("UICanvas/WinView")->transform()->GetSiblingIndex());
  EXPECT_LT(game->Find("UICanvas/FriendView")->transform()->GetSiblingIndex(),
            game->Find("UICanvas/ToastView")->transform()->GetSiblingIndex());
  game->StepSeconds(0.5);
  ui->Screenshot("win_toward_friend");
  ui->TapAt(ui->CenterOf("UICanvas/FriendView/Top/BackBtn"));
  game->StepSeconds(0.5);
  EXPECT_FALSE(game->IsActive("UICanvas/FriendView"));
  EXPECT_EQ(canvas->sortingOrder(), order);
  EXPECT_EQ(chatgame::ViewManager::Instance()->m_CurrentView.get(), win);
  EXPECT_TRUE(ui->IsVisible("UICanvas/WinView"));
  // The win's charm is still there to take.
  game->StepSeconds(3);
  int charm = Charm();
  ASSERT_TRUE(ui->Tap("AContinueBtn"));
  EXPECT_EQ(Charm(), charm + 10);
}

TEST_F(WinViewTest, UnlockCountsDownThreeSecondsBeforeContinueAppears) {
  BootResults();
  OpenWin(Earned(UnlockingItemType::Avatar, 1, 3));
  std::vector<std::string> captions;
  int frames = 0;
  while (!game->IsActive("AContinueBtn") && frames < 400) {
    std::string caption = ui->TextOf("AlternativeAdBtn");
    if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    game->Step();
    ++frames;
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"立刻领取 (3)", "立刻领取 (2)", "立刻领取 (1)", "立刻领取 (0)"}));
  EXPECT_GE(frames, 180);  // 3 s on the 1/60 s clock
  EXPECT_LE(frames, 183);
  EXPECT_EQ(ui->TextOf("AlternativeAdBtn"), "立刻领取");
  EXPECT_TRUE(ui->IsVisible("AContinueBtn"));
  EXPECT_FALSE(ui->IsVisible("BackBtn"));
  ui->Screenshot("win_alternative_layout_avatar");
}

TEST_F(WinViewTest, PointerSwingsAcrossTheDialEveryOnePointTwoSeconds) {
  BootResults();
  auto* win = OpenWin(std::nullopt);
  engine::Transform* pointer = win->arrow.get();
  auto amount = [&] { return std::stoi(ui->TextOf("LoveAmountText")); };
  game->StepSeconds(0.6);  // the middle of the first pass: straight up, over "5"
  EXPECT_NEAR(pointer->localRotation(), 0, 2);
  EXPECT_GE(amount(), 49);
  game->StepSeconds(0.6);  // the end: the other side, back to 20
  EXPECT_NEAR(pointer->localRotation(), -45, 2);
  EXPECT_LE(amount(), 21);
  game->StepSeconds(0.3);  // the way back
  EXPECT_NEAR(pointer->localRotation(), -22.5f, 2);
  EXPECT_EQ(win->CurrentMultiple(), 3);
}

class WinVideoTest : public WinViewTest {
 protected:
  void SetUp() override {
    sim = BootResults(100);
    game->StepSeconds(PelagorSimulatedBackend::kLoadSeconds);  // a video has loaded
  }
  // Watches the video to its end and lets its results reach the game.
  void WatchToTheEnd() {
    game->StepSeconds(PelagorSimulatedBackend::kVideoSeconds + 0.1);
    ASSERT_TRUE(sim->WaitUntilDelivered());
    game->Step();
  }
  PelagorSimulatedBackend* sim = nullptr;
};

TEST_F(WinVideoTest, VideoWatchedWithThePointerOnFivePaysFifty) {
  auto* win = OpenWin(std::nullopt);
  // Tap when the pointer swings over the middle segment.
  ASSERT_TRUE(game->StepUntil([&] { return std::stoi(ui->TextOf("LoveAmountText")) >= 48; }, 3));
  ASSERT_TRUE(ui->Tap("AdBtn"));
  EXPECT_FALSE(win->isPointerSwinging());
  float frozenAt = win->arrow->localRotation();
  ASSERT_NE(sim->showingView(), nullptr);
  ui->Screenshot("win_video_playing");
  WatchToTheEnd();
  EXPECT_EQ(win->arrow->localRotation(), frozenAt);
  EXPECT_EQ(win->CurrentMultiple(), 5);
  EXPECT_EQ(Charm(), 150);
  EXPECT_EQ(ui->TextOf("UpperLoveAmountText"), "+50");
  EXPECT_FALSE(game->IsActive("PreClaim"));
  EXPECT_TRUE(ui->IsVisible("PostContinueBtn"));
  // Coins fly into the counter, which then counts up to the new balance.
  auto* counter = engine::FindObjectOfType<chatgame::CharmView>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Value(), 100);
  game->StepSeconds(0.5);
  ui->Screenshot("win_reward_claimed");
  game->StepSeconds(2.5);
  EXPECT_EQ(counter->Value(), 150);
  // Continuing after the claim pays nothing more.
  ASSERT_TRUE(ui->Tap("PostContinueBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(Charm(), 150);
}

TEST_F(WinVideoTest, VideoClosedEarlyPaysNothingAndLeavesThePointerFrozen) {
  auto* win = OpenWin(std::nullopt);
  ASSERT_TRUE(ui->Tap("AdBtn"));
  game->StepSeconds(1);
  ASSERT_TRUE(ui->Tap("AdCloseBtn"));
  ASSERT_TRUE(sim->WaitUntilDelivered());
  game->Step();
  EXPECT_EQ(Charm(), 100);
  EXPECT_TRUE(game->IsActive("PreClaim"));
  EXPECT_FALSE(win->isPointerSwinging());
}

TEST_F(WinVideoTest, RepeatedRewardEventsAndALateBackPayOnce) {
  auto* win = OpenWin(std::nullopt);
  ASSERT_TRUE(ui->Tap("AdBtn"));
  WatchToTheEnd();
  int paid = Charm();
  EXPECT_GT(paid, 100);
  // The SDK repeats its close event, many times at once, from its own thread.
  for (int i = 0; i < 100; ++i) sim->DeliverFromSdkThread(1003, 1);
  ASSERT_TRUE(sim->WaitUntilDelivered());
  game->Step(2);
  EXPECT_EQ(Charm(), paid);
  EXPECT_FALSE(ui->IsVisible("BackBtn"));
  win->OnClickBackBtn();  // the back key after the claim: no second payment
  EXPECT_EQ(Charm(), paid);
  EXPECT_TRUE(ReachesMainMap());
}

TEST_F(WinVideoTest, RewardForAScreenThatIsGoneIsDropped) {
  OpenWin(std::nullopt);
  ASSERT_TRUE(ui->Tap("AdBtn"));
  // The scene goes while the video plays (the win screen with it).
  engine::SceneManager::LoadScene(int(chatgame::SceneType::Main));
  WatchToTheEnd();
  EXPECT_EQ(game->activeSceneIndex(), int(chatgame::SceneType::Main));
  EXPECT_EQ(Charm(), 100);
  EXPECT_TRUE(game->Logged("Reward of \"bonus_friendcoin\" dropped"));
}

TEST_F(WinVideoTest, UnlockClaimVideoSwapsToThePostClaimPart) {
  OpenWin(Earned(UnlockingItemType::Friend, 0, 4, "阿杰"));
  ASSERT_TRUE(ui->Tap("AlternativeAdBtn"));
  WatchToTheEnd();
  EXPECT_FALSE(game->IsActive("AltPreClaim"));
  EXPECT_TRUE(ui->IsVisible("AltPostContinueBtn"));
  EXPECT_EQ(Charm(), 110);  // the base charm, not less than skipping the video
  ASSERT_TRUE(ui->Tap("AltPostContinueBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(Charm(), 110);
}

TEST_F(WinViewTest, NoVideoReadyLeavesThePointerSwinging) {
  BootResults();  // nothing has loaded yet
  auto* win = OpenWin(std::nullopt);
  ASSERT_TRUE(ui->Tap("AdBtn"));
  EXPECT_TRUE(win->isPointerSwinging());
  EXPECT_TRUE(game->IsActive("PreClaim"));
  EXPECT_EQ(ui->TextOf("ToastView"), "广告还没有准备好，请稍后再试");
  EXPECT_TRUE(game->IsActive("ToastView"));
  EXPECT_EQ(Charm(), 100);
}

TEST_F(WinViewTest, ContinueAndBackPayTenOnceAndShowAnInterstitial) {
  for (const char* button : {"ContinueBtn", "BackBtn"}) {
    SCOPED_TRACE(button);
    auto* sim = BootResults(100);
    game->StepSeconds(1);  // an interstitial has loaded
    OpenWin(std::nullopt);
    ASSERT_TRUE(ui->Tap(button));
    EXPECT_EQ(Charm(), 110);
    ASSERT_NE(sim->showingView(), nullptr);
    EXPECT_EQ(sim->showingView()->kind(), chatgame::SimulatedAdScreen::Kind::Interstitial);
    chatgame::ViewManager::GetViewController<chatgame::WinViewController>()->OnClickContinue();  // a second tap
    EXPECT_EQ(Charm(), 110);
    EXPECT_TRUE(ReachesMainMap());
  }
}

TEST_F(WinViewTest, ContinueWithoutAnySdkStillPaysAndLeaves) {
  BootResults<chatgame::PelagorDesktopBackend>(40);
  OpenWin(Earned(UnlockingItemType::Photo, 0, 0, "海边的我们"));
  game->StepSeconds(3.1);
  ASSERT_TRUE(ui->Tap("AContinueBtn"));
  EXPECT_EQ(Charm(), 50);
  EXPECT_TRUE(ReachesMainMap());
}

}  // namespace
