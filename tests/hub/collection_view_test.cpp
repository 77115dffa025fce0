// The collection screen driven headless through the real input: item states from the
// stored lists, unlocking by charm and video, choosing, the group photos and their
// one-time highlight, leaving, and stored values the game did not write.
#include "tests/hub/collection_fixture.h"

#include "engine/core/log.h"
#include "chat/game_view_controller.h"
#include "hub/photo.h"
#include "sdk/pelagor_simulated_backend.h"
#include "widgets/love_effect.h"
#include "widgets/sounds.h"
#include "widgets/style.h"

#include <gtest/gtest.h>

namespace collection_test {
namespace {

using chatgame::CollectionButtonState;
using chatgame::CollectionLayoutType;
using S = CollectionButtonState;

// Owned, chosen, for charm, for a video, earned by levels: every look on each page.
void SomeOfEverything() {
  engine::Settings().SetString("Wallpapers", "[0,1,2]");
  engine::Settings().SetString("Avatars", "[0,2]");
  engine::Settings().SetString("Photos", "[\"王奶奶和年糕\"]");
  engine::Settings().SetString("NewPhotos", "[\"王奶奶和年糕\"]");
  engine::Settings().SetInt("cw", 1);
  engine::Settings().SetInt("curAvatar", 2);
}

TEST_F(CollectionTest, Screenshots) {
  BootMap(9, 150, SomeOfEverything);
  auto* collection = Open(CollectionLayoutType::Avatar);
  game->StepSeconds(0.5);
  Shot("collection_avatars");
  collection->ShowWallpaperView();
  game->StepSeconds(1.5);  // the thumbnails arrive one by one
  Shot("collection_wallpapers");
  collection->ShowPhotoView();
  game->StepSeconds(0.5);
  Shot("collection_photos");
  ASSERT_TRUE(ui->Tap(PhotoPath("王奶奶和年糕")));
  game->StepSeconds(0.5);
  Shot("collection_photo_viewer");
  ASSERT_TRUE(ui->Tap("UICanvas/PhotoView/Card/OkBtn"));

  collection->ShowWallpaperView();
  ASSERT_TRUE(ui->Tap(WallpaperPath(0)));
  game->StepSeconds(0.5);
  Shot("collection_wallpaper_viewer_default");
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/BackBtn"));
  ASSERT_TRUE(ui->Tap(WallpaperPath(2)));
  game->StepSeconds(0.5);
  Shot("collection_wallpaper_viewer");
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/Bottom/SetBtn"));
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/BackBtn"));

  collection->ShowAvatarView();
  engine::Settings().SetString("Avatars", "[0,2,9]");
  collection->RefreshAvatarStates();
  ScrollTo(AvatarPath(9));
  ASSERT_TRUE(ui->Tap(AvatarPath(9)));
  game->StepSeconds(0.5);
  Shot("collection_avatar_viewer");
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SetBtn"));
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/CloseBtn"));

  // The map's bubble and a chat with the new avatar and wallpaper.
  ASSERT_TRUE(ui->Tap("UICanvas/CollectionView/Top/TitleRow/BackBtn"));
  game->StepSeconds(1);
  Shot("collection_map_after_choosing");
  ASSERT_TRUE(ui->Tap("StartBtn"));
  ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(chatgame::SceneType::Game); }, 3));
  game->StepSeconds(4.5);  // the intro card goes by itself
  auto* chat = engine::FindObjectOfType<chatgame::GameViewController>();
  ASSERT_NE(chat, nullptr);
  chat->InsertMsg(true, "我换了新头像和新壁纸，好看吗？");
  game->StepSeconds(1);
  Shot("collection_chat_after_choosing");
}

// What each kind of item shows while locked, and what a tap on it does.
struct LockCase {
  const char* label;
  CollectionLayoutType page;
  int id;
  int charm;
  S state;
  const char* pill;      // the text of the state's pill, "" for none
  const char* alert;     // the question asked, or null
  const char* toast;     // the toast shown, or null
};

TEST_F(CollectionTest, EachLockedItemShowsHowItUnlocksAndAnswersATap) {
  const LockCase cases[] = {
      {"avatar for charm, enough", CollectionLayoutType::Avatar, 2, 80, S::LockedByCharm, "x80解锁", "是否确认解锁", nullptr},
      {"avatar for charm, short", CollectionLayoutType::Avatar, 2, 79, S::LockedByCharm, "x80解锁", nullptr, "未达到解锁条件"},
      {"avatar by levels", CollectionLayoutType::Avatar, 1, 999, S::LockedByLevel, "通关4解锁", nullptr, "未达到解锁条件"},
      {"avatar for a video", CollectionLayoutType::Avatar, 3, 999, S::LockedByVideo, "看视频解锁", nullptr,
       "广告还没有准备好，请稍后再试"},
      {"wallpaper for charm", CollectionLayoutType::Wallpaper, 2, 120, S::LockedByCharm, "x120解锁", "是否确认解锁", nullptr},
      {"wallpaper for charm, short", CollectionLayoutType::Wallpaper, 2, 100, S::LockedByCharm, "x120解锁", nullptr,
       "未达到解锁条件"},
      {"wallpaper by levels", CollectionLayoutType::Wallpaper, 1, 999, S::LockedByLevel, "通关3解锁", nullptr, "未达到解锁条件"},
      {"wallpaper for a video", CollectionLayoutType::Wallpaper, 4, 999, S::LockedByVideo, "看视频解锁", nullptr,
       "广告还没有准备好，请稍后再试"},
      {"wallpaper of the check-in", CollectionLayoutType::Wallpaper, 12, 999, S::LockedBySignIn, "签到领取", nullptr,
       "未达到解锁条件"},
  };
  BootMap(6, 0);
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Settings().SetInt("Charm", c.charm);
    if (chatgame::ViewManager::RegisteredInstance()->m_CurrentView.get() !=
        engine::FindObjectOfType<chatgame::MainViewController>())
      chatgame::ViewManager::Pop();
    Open(c.page);
    bool avatar = c.page == CollectionLayoutType::Avatar;
    std::string path = avatar ? AvatarPath(c.id) : WallpaperPath(c.id);
    EXPECT_EQ(avatar ? AvatarState(c.id) : WallpaperState(c.id), c.state);
    const char* pills[] = {"CharmPrice", "VideoUnlock", "LevelUnlock", "SignInUnlock"};
    std::string shownPill;
    for (const char* pill : pills)
      if (game->IsActive(path + "/" + pill)) shownPill = ui->TextOf(path + "/" + pill + "/Text");
    EXPECT_EQ(shownPill, c.pill);
    EXPECT_TRUE(game->IsActive(path + (avatar ? "/Picture/Veil" : "/Thumb/Veil")));
    ScrollTo(path);
    ASSERT_TRUE(ui->Tap(path));
    EXPECT_EQ(AlertShown("是否确认解锁"), c.alert != nullptr);
    if (c.toast) {
      EXPECT_TRUE(Toasted(c.toast));
    }
    if (c.alert) {
      ASSERT_TRUE(ui->Tap("UICanvas/AlertView/Card/NoBtn"));
    }
    EXPECT_EQ(avatar ? AvatarState(c.id) : WallpaperState(c.id), c.state);  // nothing bought
    EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), c.charm);
    game->StepSeconds(1.7);  // the toast goes
  }
}

TEST_F(CollectionTest, OwnedItemsShowOwnedOrChosenWithAWhiteNameOnlyOnTheChosenOne) {
  BootMap(6, 0, [] {
    engine::Settings().SetString("Avatars", "[0,2,5]");
    engine::Settings().SetInt("curAvatar", 5);
    engine::Settings().SetString("Wallpapers", "[0,3]");  // no "cw": the default one is in use
  });
  Open();
  EXPECT_EQ(AvatarState(0), S::Unlocked);
  EXPECT_EQ(AvatarState(2), S::Unlocked);
  EXPECT_EQ(AvatarState(5), S::Selected);
  EXPECT_EQ(Item<chatgame::Avatar>(AvatarPath(5))->nameText->color(), chatgame::style::kOnPrimaryText);
  EXPECT_EQ(Item<chatgame::Avatar>(AvatarPath(2))->nameText->color(), chatgame::style::kText);
  EXPECT_EQ(ui->TextOf(AvatarPath(5) + "/Name"), "文艺青年");
  EXPECT_EQ(WallpaperState(0), S::Selected);
  EXPECT_EQ(WallpaperState(3), S::Unlocked);
  EXPECT_EQ(WallpaperState(5), S::LockedByCharm);
}

TEST_F(CollectionTest, AnUnlockAtExactlyTheBalanceLeavesNoCharm) {
  BootMap(6, 80);
  Open();
  ASSERT_TRUE(ui->Tap(AvatarPath(2)));
  ASSERT_TRUE(AlertShown("是否确认解锁"));
  ASSERT_TRUE(ui->Tap("UICanvas/AlertView/Card/YesBtn"));
  EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), 0);
  EXPECT_EQ(StoredText("Avatars"), "[0,2]");
  EXPECT_EQ(AvatarState(2), S::Unlocked);
  EXPECT_EQ(ui->TextOf("UICanvas/CollectionView/Top/TitleRow/CharmView"), "0");
  EXPECT_NE(engine::FindObjectOfType<chatgame::LoveEffect>(), nullptr);  // the "-80" over the item
  // Now owned, a tap opens its viewer.
  ASSERT_TRUE(ui->Tap(AvatarPath(2)));
  EXPECT_TRUE(ui->IsVisible("UICanvas/AvatarView"));
}

TEST_F(CollectionTest, AVideoWatchedToItsEndUnlocksTheItem) {
  chatgame::MainViewController::m_OpenCount = 0;
  auto* sim = BootWithSdk<chatgame::PelagorSimulatedBackend>(int(chatgame::SceneType::Main), [] {
    engine::Settings().SetInt("CurrentProgress", 6);
    chatgame::GameManager::Instance()->UpdateCheckInTime();
  });
  game->StepSeconds(chatgame::PelagorSimulatedBackend::kLoadSeconds + 0.1);
  Open(CollectionLayoutType::Wallpaper);
  ScrollTo(WallpaperPath(4));
  ASSERT_TRUE(ui->Tap(WallpaperPath(4)));
  ASSERT_NE(sim->showingView(), nullptr);
  game->StepSeconds(chatgame::PelagorSimulatedBackend::kVideoSeconds + 0.1);
  ASSERT_TRUE(sim->WaitUntilDelivered());
  game->Step(2);
  EXPECT_EQ(StoredText("Wallpapers"), "[0,4]");
  EXPECT_EQ(WallpaperState(4), S::Unlocked);
}

TEST_F(CollectionTest, ANewPhotoIsHighlightedOnOneShowingOnly) {
  BootMap(10, 0, [] {
    engine::Settings().SetString("Photos", "[\"王奶奶和年糕\",\"朵朵与我\"]");
    engine::Settings().SetString("NewPhotos", "[\"朵朵与我\"]");
  });
  auto highlighted = [](const std::string& name) {
    auto* photo = engine::FindGameObject(PhotoPath(name) + "/Photo");
    return photo->GetComponent<chatgame::NewPhotoHighlight>()->enabled() &&
           engine::FindGameObject(PhotoPath(name) + "/Photo/PictureArea/NewBadge")->activeInHierarchy();
  };
  Open(CollectionLayoutType::Photo);
  EXPECT_TRUE(highlighted("朵朵与我"));
  EXPECT_FALSE(highlighted("王奶奶和年糕"));
  EXPECT_FALSE(engine::Settings().HasKey("NewPhotos"));
  // It blinks: the glow rises and falls back to the plain photo.
  auto* photo = engine::FindGameObject(PhotoPath("朵朵与我") + "/Photo")->GetComponent<chatgame::Photo>();
  game->StepSeconds(0.2);
  EXPECT_GT(photo->Bloom(), 6.0f);
  game->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(photo->Bloom(), 1.0f);
  // Unlocked slots name their photo; locked ones the level that earns them.
  EXPECT_EQ(ui->TextOf(PhotoPath("朵朵与我") + "/Caption"), "朵朵与我");
  EXPECT_EQ(ui->TextOf(PhotoPath("年会三人组") + "/Caption"), "通关19解锁");
  EXPECT_FALSE(game->IsActive(PhotoPath("年会三人组") + "/Photo"));
  ASSERT_TRUE(ui->Tap(PhotoPath("年会三人组")));
  EXPECT_TRUE(Toasted("未达到解锁条件"));

  chatgame::ViewManager::Pop();
  Open(CollectionLayoutType::Photo);
  EXPECT_FALSE(highlighted("朵朵与我"));
  ASSERT_TRUE(ui->Tap(PhotoPath("朵朵与我")));
  EXPECT_EQ(ui->TextOf("UICanvas/PhotoView/Card/NameText"), "朵朵与我");
}

TEST_F(CollectionTest, ChoosingTheDefaultsDeletesTheAvatarAndStoresWallpaperZero) {
  BootMap(6, 0, [] {
    engine::Settings().SetString("Avatars", "[0,2]");
    engine::Settings().SetInt("curAvatar", 2);
    engine::Settings().SetString("Wallpapers", "[0,3]");
    engine::Settings().SetInt("cw", 3);
  });
  std::vector<std::string> sounds;
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& name) { sounds.push_back(name); });
  Open();
  ASSERT_TRUE(ui->Tap(AvatarPath(0)));
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SetBtn"));
  EXPECT_FALSE(engine::Settings().HasKey("curAvatar"));
  EXPECT_TRUE(Toasted("设置成功"));
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Warm_Interface_Sound"), sounds.end());
  EXPECT_EQ(AvatarState(0), S::Selected);
  EXPECT_EQ(AvatarState(2), S::Unlocked);
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/CloseBtn"));
  // Another avatar is stored by its id.
  ASSERT_TRUE(ui->Tap(AvatarPath(2)));
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SetBtn"));
  EXPECT_EQ(StoredInt("curAvatar"), 2);
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/CloseBtn"));

  chatgame::ViewManager::Pop();
  Open(CollectionLayoutType::Wallpaper);
  ASSERT_TRUE(ui->Tap(WallpaperPath(0)));
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/Bottom/SetBtn"));
  EXPECT_TRUE(engine::Settings().HasKey("cw"));
  EXPECT_EQ(StoredInt("cw"), 0);
  EXPECT_EQ(WallpaperState(0), S::Selected);
  EXPECT_EQ(WallpaperState(3), S::Unlocked);
  chatgame::sounds::requested().Unsubscribe(listener);
}

// Back from the collection returns to the map in the main scene; opened over a level (the
// win screen's "去看看"), it goes back to the main scene.
TEST_F(CollectionTest, BackReturnsToTheMapAndTheChosenAvatarShowsInItsBubble) {
  BootMap(6, 0, [] { engine::Settings().SetString("Avatars", "[0,7]"); });
  ASSERT_TRUE(ui->Tap("CollectionBtnRight"));  // page 0: the button is on the right
  game->StepSeconds(0.5);
  ASSERT_TRUE(ui->IsVisible("UICanvas/CollectionView"));
  ASSERT_TRUE(ui->Tap(AvatarPath(7)));
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SetBtn"));
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/CloseBtn"));
  ASSERT_TRUE(ui->Tap("UICanvas/CollectionView/Top/TitleRow/BackBtn"));
  game->StepSeconds(0.5);
  EXPECT_FALSE(game->IsActive("UICanvas/CollectionView"));
  auto* map = engine::FindObjectOfType<chatgame::MainViewController>();
  EXPECT_EQ(chatgame::ViewManager::RegisteredInstance()->m_CurrentView.get(), map);
  auto* bubble = engine::FindGameObject("UICanvas/MainView/Map/Content/AvatarBubble/Bubble/Avatar")->GetComponent<engine::Image>();
  ASSERT_NE(bubble->sprite(), nullptr);
  EXPECT_EQ(bubble->sprite()->name(), "7");

  chatgame::GameManager::Instance()->StarGameByLevel(5);  // an older story level
  ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(chatgame::SceneType::Game); }, 2));
  game->StepSeconds(0.5);  // the fade uncovers
  ASSERT_NE(chatgame::PushCollection(CollectionLayoutType::Avatar), nullptr);  // built into the game scene
  game->Step(2);
  ASSERT_TRUE(ui->Tap("UICanvas/CollectionView/Top/TitleRow/BackBtn"));
  EXPECT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 2));
}

// ---- stored values the game did not write ----

TEST_F(CollectionTest, ListsThatAreNotListsOrNameUnknownIdsKeepWhatThePlayerOwns) {
  BootMap(6, 500, [] {
    engine::Settings().SetString("Wallpapers", "{broken");
    engine::Settings().SetString("Avatars", "[0,2,99]");
    engine::Settings().SetString("Photos", "42");
    engine::Settings().SetInt("cw", 99);
  });
  // The start's own unlock of item 0 did not write over what could not be read.
  EXPECT_EQ(StoredText("Wallpapers"), "{broken");
  Open(CollectionLayoutType::Wallpaper);
  EXPECT_EQ(WallpaperState(0), S::Unlocked);  // owned whatever the list says; "cw" 99 is no wallpaper
  EXPECT_EQ(WallpaperState(3), S::LockedByLevel);
  EXPECT_TRUE(game->Logged("\"cw\" 99 is no wallpaper"));
  EXPECT_EQ(AvatarState(2), S::Unlocked);
  EXPECT_TRUE(game->Logged("ids the collection does not have (99)"));
  EXPECT_EQ(StoredText("Avatars"), "[0,2,99]");
  EXPECT_EQ(StoredText("Photos"), "42");
  // Buying a wallpaper keeps the damaged value aside before the list starts afresh.
  ASSERT_TRUE(ui->Tap(WallpaperPath(2)));
  ASSERT_TRUE(ui->Tap("UICanvas/AlertView/Card/YesBtn"));
  EXPECT_EQ(StoredText("Wallpapers"), "[0,2]");
  EXPECT_EQ(StoredText("Wallpapers.unreadable"), "{broken");
  EXPECT_EQ(WallpaperState(2), S::Unlocked);
}

}  // namespace
}  // namespace collection_test
