// The main map driven headless through the real input: icons from the level table and
// progress, the friend hint, paging by arrows and drags, taps on levels, the hand-offs.
#include "base/autoplay.h"
#include "data/game_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/map_bubble.h"
#include "hub/map_icon_component.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"
#include "widgets/toast_view_controller.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace chatgame {
namespace {

// A map opening in a fresh run at `progress`, check-in already claimed today.
testing_support::HarnessOptions MapAt(int progress, int charm = 260, std::function<void()> more = {}) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  MainMapLinks::Get() = MainMapLinks{};
  testing_support::HarnessOptions options;
  options.startScene = 1;
  options.beforeBoot = [progress, charm, more] {
    engine::Settings().SetInt("CurrentProgress", progress);
    engine::Settings().SetInt("Charm", charm);
    GameManager::Instance()->UpdateCheckInTime();
    if (more) more();
  };
  return options;
}

struct MapTest : ::testing::Test {
  ~MapTest() override { MainMapLinks::Get() = MainMapLinks{}; }
};

MainViewController* Map() { return engine::FindObjectOfType<MainViewController>(); }
std::string Icon(int level) {
  return "UICanvas/MainView/Map/Content/Page" + std::to_string((level - 1) / 13) + "/Icons/" + std::to_string(level);
}
MapIconComponent* IconOf(int level) { return engine::FindGameObject(Icon(level))->GetComponent<MapIconComponent>(); }
float Position() { return Map()->scrollRect->horizontalNormalizedPosition(); }
// The toast on screen says `text` (its fade-in has begun this frame or before).
bool Toasted(const testing_support::GameHarness&, const std::string& text) {
  auto* toast = engine::FindObjectOfType<ToastViewController>();
  return toast && toast->gameObject()->activeInHierarchy() && toast->text && toast->text->text() == text;
}

void Shot(const std::string& name) {
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/" + name + ".png"));
}

// A saved screenshot read back, for checking what it shows.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(m_Surface); }
  explicit operator bool() const { return m_Surface != nullptr; }
  uint32_t At(int x, int y) const {
    x = std::clamp(x, 0, m_Surface->w - 1);
    y = std::clamp(y, 0, m_Surface->h - 1);
    return static_cast<const uint32_t*>(m_Surface->pixels)[size_t(y) * size_t(m_Surface->pitch / 4) + size_t(x)];
  }
  // Colours on a 32-pixel grid: a blank or single-colour frame has a handful.
  size_t DistinctColours() const {
    std::set<uint32_t> seen;
    for (int y = 0; y < m_Surface->h; y += 32)
      for (int x = 0; x < m_Surface->w; x += 32) seen.insert(At(x, y));
    return seen.size();
  }
  // The share of pixels within `radius` of the screen point `at` (y up, as touches) that
  // differ from the other picture.
  double ChangedAround(const Picture& other, engine::Vec2 at, int radius) const {
    int changed = 0, all = 0;
    int row = m_Surface->h - int(at.y);
    for (int y = row - radius; y <= row + radius; ++y)
      for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x, ++all) changed += At(x, y) != other.At(x, y);
    return double(changed) / double(all);
  }

 private:
  SDL_Surface* m_Surface = nullptr;
};

// Each map shot shows what the map says: a page that is not blank, with the newest level's
// icon and the player's bubble where the layout puts them (hiding either one changes the
// picture there).
TEST_F(MapTest, ScreenshotsShowTheNewestLevelAndTheBubbleOnItsPage) {
  for (int progress : {1, 6, 9, 14, 26}) {
    SCOPED_TRACE(testing::Message() << "progress " << progress);
    testing_support::GameHarness game(MapAt(progress));
    game.StepSeconds(1);
    std::string name = "main_map_progress_" + std::to_string(progress);
    Shot(name);
    Picture shown(std::string(CHATGAME_BINARY_DIR) + "/artifacts/" + name + ".png");
    ASSERT_TRUE(shown);
    EXPECT_GT(shown.DistinctColours(), 30u);
    EXPECT_EQ(Map()->m_CurrentPage, (progress - 1) / 13);
    engine::GameObject* icon = engine::FindGameObject(Icon(progress));
    auto* bubble = engine::FindObjectOfType<MapBubble>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->avatarImage);
    // The bubble stands above the icon: its picture is where it shows.
    std::pair<engine::GameObject*, engine::GameObject*> parts[] = {{icon, icon},
                                                                   {bubble->gameObject(), bubble->avatarImage->gameObject()}};
    for (auto [part, shows] : parts) {
      SCOPED_TRACE(part->name());
      engine::Vec2 at = engine::ui::ScreenCenter(shows->GetComponent<engine::RectTransform>());
      part->SetActive(false);
      game.Step(1);
      std::string hiddenName = name + "_without_" + part->name();
      Shot(hiddenName);
      part->SetActive(true);
      game.Step(1);
      Picture hidden(std::string(CHATGAME_BINARY_DIR) + "/artifacts/" + hiddenName + ".png");
      ASSERT_TRUE(hidden);
      EXPECT_GT(shown.ChangedAround(hidden, at, 12), 0.3) << "at " << at.x << ", " << at.y;
    }
  }
}

TEST_F(MapTest, FirstLevelCountsDownToTheFirstFriendAndKeepsFriendsAndCollectionsShut) {
  testing_support::GameHarness game(MapAt(1));
  testing_support::UiDriver ui;
  game.Step(2);
  EXPECT_TRUE(ui.IsVisible("Hint"));
  EXPECT_EQ(ui.TextOf("HintText"), "再过4关解锁新好友");
  EXPECT_FALSE(game.IsActive("NewFriendRedDot"));
  game.ClearLog();
  ASSERT_TRUE(ui.Tap("FriendBtn"));
  EXPECT_TRUE(Toasted(game, "玩过第一关后解锁"));
  game.StepSeconds(2);
  ASSERT_FALSE(Toasted(game, "玩过第一关后解锁"));
  ASSERT_TRUE(ui.Tap("CollectionBtnRight"));  // page 0: the collection button is on the right
  EXPECT_TRUE(Toasted(game, "玩过第一关后解锁"));
  EXPECT_EQ(game.activeSceneIndex(), 1);
}

// From level 5 on the hint is gone; the red dot follows the new-friend flag, or enough
// charm for a friend sold for charm (小宇, 150).
TEST_F(MapTest, FromLevelFiveTheRedDotFollowsTheNewFriendFlagAndTheCharmRule) {
  struct Case {
    int charm;
    bool justUnlocked;
    bool dot;
  };
  for (Case c : {Case{100, false, false}, Case{100, true, true}, Case{150, false, true}}) {
    SCOPED_TRACE(testing::Message() << "charm " << c.charm << ", flag " << c.justUnlocked);
    testing_support::GameHarness game(
        MapAt(5, c.charm, [c] { GameManager::Instance()->IsNewFriendJustUnlocked = c.justUnlocked; }));
    game.Step(2);
    EXPECT_FALSE(game.IsActive("Hint"));
    EXPECT_EQ(game.IsActive("NewFriendRedDot"), c.dot);
    GameManager::Instance()->IsNewFriendJustUnlocked = false;
  }
}

TEST_F(MapTest, IconsNumberStoryLevelsOnlyAndShowWhatIsFinishedCurrentAndLocked) {
  testing_support::GameHarness game(MapAt(14));
  testing_support::UiDriver ui;
  game.Step(2);
  // Levels 4 to 7 are story, story, mini-game, story.
  EXPECT_EQ(ui.TextOf(Icon(4)), "4");
  EXPECT_EQ(ui.TextOf(Icon(5)), "5");
  EXPECT_TRUE(IconOf(6)->isQuestion());
  EXPECT_FALSE(IconOf(6)->numberText->gameObject()->activeInHierarchy());
  EXPECT_EQ(ui.TextOf(Icon(7)), "6");
  // Finished mini-games show their game; the newest level is highlighted; later ones locked.
  EXPECT_EQ(IconOf(6)->miniGameIcon->sprite()->name(), "mini_6");
  EXPECT_EQ(IconOf(13)->miniGameIcon->sprite()->name(), "mini_8");
  EXPECT_TRUE(IconOf(13)->miniGameIcon->gameObject()->activeSelf());
  EXPECT_EQ(IconOf(5)->btnImage->sprite()->name(), "map_icon_finished");
  EXPECT_EQ(IconOf(14)->btnImage->sprite()->name(), "map_icon_current");
  EXPECT_EQ(IconOf(15)->btnImage->sprite()->name(), "map_icon_locked");
  EXPECT_EQ(IconOf(18)->btnImage->sprite()->name(), "map_icon_question");  // a mini-game not reached
  EXPECT_FALSE(IconOf(18)->miniGameIcon->gameObject()->activeSelf());
  EXPECT_EQ(Map()->currentMapIcon(), IconOf(14));
  // Covers stay only over what is not reached yet.
  EXPECT_FALSE(game.IsActive("UICanvas/MainView/Map/Content/Page0/7"));
  EXPECT_FALSE(game.IsActive("UICanvas/MainView/Map/Content/Page1/14"));
  EXPECT_TRUE(game.IsActive("UICanvas/MainView/Map/Content/Page1/20"));
}

TEST_F(MapTest, SpecialLevelsWearTheirClassIconFadedUntilReached) {
  testing_support::GameHarness game(MapAt(1));
  game.Step(2);
  int special = 0;
  for (int level = 1; level <= 26; ++level) {
    MapIconComponent* icon = IconOf(level);
    if (!icon->classIcon->activeSelf()) continue;
    ++special;
    auto* image = icon->classIcon->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr) << level;
    EXPECT_FLOAT_EQ(image->color().a, level <= 1 ? 1.0f : 0.5f) << level;
    EXPECT_FALSE(icon->numberText->gameObject()->activeSelf()) << level;
  }
  EXPECT_GT(special, 0);
}

TEST_F(MapTest, ProgressFourteenOpensOnTheSecondPageWithTheCollectionButtonOnTheLeft) {
  testing_support::GameHarness game(MapAt(14));
  testing_support::UiDriver ui;
  game.Step(2);
  EXPECT_EQ(MainViewController::m_CurrentPage, 1);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  EXPECT_FLOAT_EQ(Map()->collectionBtnLeft->alpha, 1.0f);
  EXPECT_FLOAT_EQ(Map()->collectionBtnRight->alpha, 0.0f);
  EXPECT_TRUE(ui.IsVisible("CollectionBtnLeft"));
  EXPECT_FALSE(ui.IsVisible("CollectionBtnRight"));
  // The faded button takes no touch; the shown one answers.
  game.ClearLog();
  ui.Tap("CollectionBtnRight");
  game.StepSeconds(0.5);
  EXPECT_FALSE(game.Logged("Push: CollectionViewController"));
  ui.Tap("CollectionBtnLeft");
  game.StepSeconds(0.5);
  EXPECT_TRUE(game.Logged("Push: CollectionViewController"));
  EXPECT_TRUE(game.IsActive("UICanvas/CollectionView"));
}

// Swipes are real drags through the input, measured from where the finger went down.
TEST_F(MapTest, ASwipeOfMoreThanFivePercentPagesAndAShorterOneSnapsBack) {
  testing_support::GameHarness game(MapAt(1));
  testing_support::UiDriver ui;
  game.Step(2);
  const float width = 1080;
  ui.Drag("UICanvas/MainView/Map", {-0.04f * width, 0});
  EXPECT_GT(Position(), 0.0f);  // the content followed the finger
  game.StepSeconds(0.3);
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  ui.Drag("UICanvas/MainView/Map", {-0.06f * width, 0});
  game.StepSeconds(0.3);
  EXPECT_EQ(MainViewController::m_CurrentPage, 1);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  EXPECT_FLOAT_EQ(Map()->collectionBtnLeft->alpha, 1.0f);
  ui.Drag("UICanvas/MainView/Map", {0.06f * width, 0});
  game.StepSeconds(0.3);
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(MapTest, ArrowsPageOneAtATimeAndAtTheEndOnlySnapBack) {
  testing_support::GameHarness game(MapAt(14));
  testing_support::UiDriver ui;
  game.Step(2);
  ui.Drag("UICanvas/MainView/Map", {40, 0});  // a nudge off the page, too short to page
  ui.Tap("RightArrow");
  game.StepSeconds(0.1);
  EXPECT_TRUE(engine::tweens::IsTweening("MainMapScroll"));  // 0.2 s, not a jump
  game.StepSeconds(0.2);
  EXPECT_EQ(MainViewController::m_CurrentPage, 1);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  ui.Tap("LeftArrow");
  game.StepSeconds(0.3);
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  EXPECT_FLOAT_EQ(Map()->collectionBtnRight->alpha, 1.0f);
  ui.Tap("LeftArrow");
  game.StepSeconds(0.3);
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
}

TEST_F(MapTest, ReplayingAnOlderLevelComesBackToTheSamePageWhileTheNewestLevelResetsIt) {
  testing_support::GameHarness game(MapAt(14));
  testing_support::UiDriver ui;
  game.Step(2);
  ui.Tap("LeftArrow");
  game.StepSeconds(0.3);
  ASSERT_TRUE(ui.Tap(Icon(3) + "/Button"));
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 2; }, 2));
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 3);
  GameManager::Instance()->BackToMain();
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 1; }, 2));
  game.Step(2);
  EXPECT_EQ(MainViewController::m_CurrentPage, 0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);

  game.StepSeconds(0.5);
  ASSERT_TRUE(ui.Tap("StartBtn"));
  EXPECT_EQ(MainViewController::m_CurrentPage, -1);
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 2; }, 2));
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 14);
  GameManager::Instance()->BackToMain();
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 1; }, 2));
  game.Step(2);
  EXPECT_EQ(MainViewController::m_CurrentPage, 1);
}

TEST_F(MapTest, TappingTheNewestLevelStartsItAndALockedOneSaysSo) {
  {
    testing_support::GameHarness game(MapAt(2));
    testing_support::UiDriver ui;
    game.Step(2);
    ASSERT_TRUE(ui.Tap(Icon(2) + "/Button"));
    ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 2; }, 2));
    EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 2);
  }
  testing_support::GameHarness game(MapAt(2));
  testing_support::UiDriver ui;
  game.Step(2);
  ASSERT_TRUE(ui.Tap(Icon(4) + "/Button"));
  EXPECT_TRUE(Toasted(game, "关卡未解锁"));
  // Development builds then start it anyway.
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 2; }, 2));
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 4);
}

TEST_F(MapTest, FirstOpenOffersTheDueCheckInOnceAndAFriendChatReopensTheFriendsScreen) {
  int daily = 0;
  auto options = MapAt(3);
  options.beforeBoot = [inner = options.beforeBoot] {
    inner();
    engine::Settings().DeleteKey("LastCheckInTime");  // due
    GameManager::Instance()->prevGameType = GameplayType::Friend;
  };
  testing_support::GameHarness game(options);
  MainMapLinks::Get().pushDailyCheckIn = [&] { ++daily; };
  game.Step(2);
  EXPECT_TRUE(game.IsActive("UICanvas/FriendView"));
  EXPECT_EQ(daily, 0);
  game.StepSeconds(0.2);
  EXPECT_EQ(daily, 1);
  GameManager::Instance()->prevGameType = GameplayType::Default;
  GameManager::Instance()->BackToMain();
  ASSERT_TRUE(game.StepUntil([&] { return game.activeSceneIndex() == 1 && Map() && Map()->isSettled(); }, 3));
  EXPECT_EQ(daily, 1);  // only the first open of a run
  EXPECT_FALSE(game.IsActive("UICanvas/FriendView"));
  EXPECT_EQ(MainViewController::m_OpenCount, 2);
}

// (Nothing for the bot to do with the friends: no charm for 小宇, no videos.)
TEST_F(MapTest, SettingsSendsItsEventAndTheBotPressesStartOnceTheMapHasSettled) {
  testing_support::GameHarness game(MapAt(3, 100));
  testing_support::UiDriver ui;
  game.Step(2);
  ASSERT_TRUE(ui.Tap("SetupBtn"));
  EXPECT_TRUE(game.Logged("click_setting"));
  EXPECT_TRUE(game.IsActive("SetupView"));  // the bot closes it before it looks at the map
  // The test list's visit (a whole test) is another case's; here the bot goes from the map.
  Autoplay::Register("tests", [](Autoplay::Context&) {});
  Autoplay::Start(0, false);
  game.Step(5);
  EXPECT_EQ(game.activeSceneIndex(), 1);  // still settling
  // (It looks into the collection once a run first.)
  bool started = game.StepUntil([&] { return game.activeSceneIndex() == 2; }, 30);
  Autoplay::Stop();
  ASSERT_TRUE(started);
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 3);
}

// Stored values the map cannot place: put right at start, the map opens on a page it has.
TEST_F(MapTest, AProgressOutsideTheMapOpensOnAPageItHas) {
  struct Case {
    int progress;
    int page;
  };
  for (Case c : {Case{-5, 0}, Case{99, 1}}) {
    SCOPED_TRACE(c.progress);
    testing_support::GameHarness game(MapAt(c.progress, 260, [c] { engine::Settings().SetInt("CurrentProgress", c.progress); }));
    game.Step(2);
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(MainViewController::m_CurrentPage, c.page);
    EXPECT_FLOAT_EQ(Position(), float(c.page));
    // Put right at start: the player stands on a real level again.
    EXPECT_TRUE(game.Logged("Stored \"CurrentProgress\" " + std::to_string(c.progress) + " is outside 1 to"));
    EXPECT_TRUE(game.IsActive("AvatarBubble"));
  }
}

TEST_F(MapTest, TheBubbleShowsTheChosenAvatarAndFallsBackWhenItsPictureIsGone) {
  testing_support::GameHarness game(MapAt(3, 260, [] { engine::Settings().SetInt("curAvatar", 3); }));
  game.Step(2);
  auto* avatar = engine::FindGameObject("UICanvas/MainView/Map/Content/AvatarBubble/Bubble/Avatar")->GetComponent<engine::Image>();
  ASSERT_NE(avatar->sprite(), nullptr);
  EXPECT_EQ(avatar->sprite()->name(), "3");
  auto shown = avatar->sprite();
  MapBubble::UpdateAll();
  EXPECT_EQ(avatar->sprite(), shown);  // already showing it: not loaded again
  engine::Settings().SetInt("curAvatar", 999);
  MapBubble::UpdateAll();
  ASSERT_NE(avatar->sprite(), nullptr);
  EXPECT_EQ(avatar->sprite()->name(), "0");
  // It sits on the current level.
  auto bubble = engine::FindGameObject("AvatarBubble")->transform()->position();
  auto icon = engine::FindGameObject(Icon(3))->transform()->position();
  EXPECT_NEAR(bubble.x, icon.x, 0.5f);
  EXPECT_NEAR(bubble.y, icon.y, 0.5f);
}

}  // namespace
}  // namespace chatgame
