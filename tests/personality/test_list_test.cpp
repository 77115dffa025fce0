// The test list from the map, through the real input: the two tabs and their rows, the
// prices, unlocking for charm or a video, and stored lists that are not what they should be.
#include "tests/personality/personality_fixture.h"

#include "data/data_manager.h"
#include "hub/main_view_controller.h"
#include "personality/test_cell_component.h"
#include "personality/test_list_view_controller.h"
#include "sdk/ads_manager.h"
#include "widgets/toast_view_controller.h"

namespace personality_test {
namespace {

using chatgame::SceneType;
using chatgame::TestCellComponent;
using chatgame::TestListViewController;

class TestListTest : public PersonalityTest {
 protected:
  // The map at level 3 with `charm` and the stored list `unlocked` (as stored text; none
  // when empty), then the test list opened from the map's button.
  void OpenList(int charm, const std::string& unlocked = "", std::function<void()> more = {}) {
    chatgame::MainViewController::m_CurrentPage = -1;
    chatgame::MainViewController::m_OpenCount = 1;  // no check-in offer
    Boot(int(SceneType::Main), [charm, unlocked, more] {
      engine::Settings().SetInt("CurrentProgress", 3);
      engine::Settings().SetInt("Charm", charm);
      if (!unlocked.empty()) engine::Settings().SetString("UnlockedTests", unlocked);
      if (more) more();
    });
    game->StepSeconds(1);
    ASSERT_TRUE(ui->Tap("UICanvas/MainView/Bottom/TestBtn/Btn"));
    game->StepSeconds(0.6);  // the fade
    ASSERT_TRUE(ui->IsVisible("TestListView"));
  }

  TestListViewController* list() const { return engine::FindObjectOfType<TestListViewController>(); }
  std::vector<TestCellComponent*> Rows() const {
    std::vector<TestCellComponent*> rows;
    for (auto& child : list()->scrollRect->content()->gameObject()->children())
      if (auto* cell = child->GetComponent<TestCellComponent>())
        if (child->activeSelf() && !child->isDestroyRequested()) rows.push_back(cell);
    return rows;
  }
  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (auto* row : Rows()) ids.push_back(row->testId);
    return ids;
  }
  TestCellComponent* Row(const std::string& id) const {
    for (auto* row : Rows())
      if (row->testId == id) return row;
    return nullptr;
  }
  void ShowLocked() {
    ASSERT_TRUE(ui->Tap("UICanvas/TestListView/Body/Tabs/LockedTab"));
    game->Step(2);
  }
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ui->TapAt(engine::ui::ScreenCenter(static_cast<engine::RectTransform*>(object->transform())));
  }
  std::string Stored() const { return engine::Settings().GetString("UnlockedTests"); }
  bool Toasted(const std::string& text) const {
    auto* toast = engine::FindObjectOfType<chatgame::ToastViewController>();
    return toast && toast->gameObject()->activeInHierarchy() && toast->text && toast->text->text() == text;
  }
};

TEST_F(TestListTest, TwoTabsInTableOrderWithPricesHotBadgesAndTheDimmedLock) {
  OpenList(50, R"(["test3"])", [] {
    // A price that is neither "0" nor "1": charm, never dimmed.
    std::string& table = chatgame::DataManager::Instance()->testDataFile.text;
    size_t test4 = table.find("\"test4\"");
    size_t price = table.find("\"VideoUnlock\": \"0\"", test4);
    ASSERT_NE(price, std::string::npos);
    table.replace(price, 18, "\"VideoUnlock\": \"2\"");
  });
  // The map is hidden under the list, and the unlocked tab is the one shown first.
  EXPECT_FALSE(game->IsActive("UICanvas/MainView"));
  EXPECT_FALSE(list()->isShowingLocked());
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"test3"}));
  EXPECT_TRUE(Showing(Row("test3")->playBtn));
  EXPECT_FALSE(Showing(Row("test3")->lockingBtn));
  ui->Screenshot("test_list_unlocked");

  ShowLocked();
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"test1", "test2", "test4", "test5"}));
  struct Expected {
    const char* id;
    bool hot, video, dimmed;
  } expected[] = {{"test1", true, false, true}, {"test2", false, true, false}, {"test4", false, false, false},
                  {"test5", true, false, true}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    TestCellComponent* row = Row(e.id);
    EXPECT_EQ(Showing(row->hotImageObj), e.hot);
    EXPECT_EQ(Showing(row->layouts[0].objects[0]), e.video);  // "Video"
    EXPECT_EQ(Showing(row->layouts[1].objects[0]), !e.video);  // "Charm"
    EXPECT_EQ(row->isLockingBtnDimmed(), e.dimmed);  // a charm test below 100 charm
    EXPECT_TRUE(Showing(row->lockingBtn));
    EXPECT_FALSE(Showing(row->playBtn));
    EXPECT_EQ(row->valueText->text(), "100");
  }
  ui->Screenshot("test_list_locked");

  // Too little charm: the toast, and the test stays locked (test4 is priced in charm too).
  Tap(Row("test4")->lockingBtn.get());
  EXPECT_TRUE(Toasted("魅力值不够。快去游戏中获取吧。"));
  EXPECT_EQ(Stored(), R"(["test3"])");
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));
}

TEST_F(TestListTest, ExactlyAHundredCharmUnlocksATestAndStartsItForTheFirstTime) {
  OpenList(100);
  ShowLocked();
  EXPECT_FALSE(Row("test4")->isLockingBtnDimmed());
  Tap(Row("test4")->lockingBtn.get());
  EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), 0);
  EXPECT_EQ(Stored(), R"(["test4"])");
  ASSERT_TRUE(InScene(SceneType::Test));
  EXPECT_TRUE(chatgame::Test::IsFirstTimePlay());
  EXPECT_TRUE(game->Logged("Test:  Load file test4"));
  EXPECT_EQ(chatgame::GameManager::Instance()->CurrentLevelData(), nullptr);
  game->StepSeconds(0.5);
  EXPECT_EQ(ui->TextOf("UICanvas/TestView/TestIntroView/Card/IntroText"), "你最适合哪种旅行方式？");
  EXPECT_FALSE(game->Logged("#W# Start level"));
}

TEST_F(TestListTest, AnUnlockedTestIsPlayedAgainWithoutPaying) {
  OpenList(30, R"(["test2"])");
  Tap(Row("test2")->playBtn.get());
  ASSERT_TRUE(InScene(SceneType::Test));
  EXPECT_FALSE(chatgame::Test::IsFirstTimePlay());
  EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), 30);
}

TEST_F(TestListTest, AVideoUnlockKeepsAnUnlockMadeWhileTheVideoPlayed) {
  OpenList(0);
  ShowLocked();
  Tap(Row("test2")->lockingBtn.get());  // no video is ready here: the reward still waits
  engine::Settings().SetString("UnlockedTests", R"(["test4"])");  // unlocked meanwhile
  chatgame::AdsManager::Instance()->RewardVideoDelegate(chatgame::AdsManager::AdEvent::AdEventClose, true);
  EXPECT_EQ(Stored(), R"(["test4","test2"])");
  ASSERT_TRUE(InScene(SceneType::Test));
  EXPECT_TRUE(chatgame::Test::IsFirstTimePlay());
}

TEST_F(TestListTest, AStoredListThatIsNotAListOrNamesUnknownTestsIsLoggedAndKept) {
  OpenList(100, "abc");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(game->Logged("Stored list \"UnlockedTests\" is not a JSON array"));
  EXPECT_EQ(Stored(), "abc");  // left as it is until a test is unlocked

  OpenList(100, R"(["test99","test1"])");
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"test1"}));
  EXPECT_TRUE(game->Logged("names tests this version does not have (test99)"));
  ShowLocked();
  Tap(Row("test5")->lockingBtn.get());
  EXPECT_EQ(Stored(), R"(["test99","test1","test5"])");  // the unknown id stays
}

TEST_F(TestListTest, BackShowsTheMapAgain) {
  OpenList(100);
  Tap(engine::FindGameObject("UICanvas/TestListView/Top/BackBtn"));  // a clear circle: tapped where it is
  game->StepSeconds(0.6);
  EXPECT_TRUE(game->IsActive("UICanvas/MainView"));
  EXPECT_FALSE(game->IsActive("UICanvas/TestListView"));
  EXPECT_FALSE(game->Logged("no test list screen"));
}

}  // namespace
}  // namespace personality_test
