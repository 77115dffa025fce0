// The developer level mode in the real game (--start-scene 5), with HOME pointed at a
// temporary folder holding the bundle "tmp": the list in the bundle's order, playing a
// graph as "测试机器人" with "开发模式" in the title and nothing recorded, the return 2 s
// after any result, refresh, clear save, and bundles that cannot be used.
#include "base/scene_type.h"
#include "base/view_manager.h"
#include "chat/dev_game.h"
#include "chat/dev_game_view_controller.h"
#include "chat/dev_level_selection_view_controller.h"
#include "chat/game.h"
#include "chat/msg_cell_component.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/state_graph_loader.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chatgame {
namespace {

using Graphs = std::vector<std::pair<std::string, std::string>>;  // (name, graph JSON)

// A bundle as chatgame-script writes it (assets/README.md, "The developer bundle").
std::string Bundle(const Graphs& graphs) {
  // Each graph is parsed and nested as a JSON value, not as a string. Text that is not JSON makes
  // parse throw, so the tests of broken bundles write their text directly and do not come through
  // here.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, graph] : graphs)
    list.push_back({{"name", name}, {"source", name + ".chat"}, {"graph", nlohmann::json::parse(graph)}});
  return nlohmann::json{{"format", "chatgame-dev-bundle"}, {"version", 1}, {"graphs", list}}.dump(2);
}

// The two texts are spliced into the JSON unescaped, so they must not contain quotes, backslashes
// or line breaks. The chain is n1, n2, end: two bubbles and then a success.
std::string TwoLines(const std::string& first, const std::string& second) {
  return R"({"nodes":[{"id":"n1","bubbleType":"消息","content":")" + first +
         R"(","exit":["n2"]},{"id":"n2","bubbleType":"消息","content":")" + second +
         R"(","exit":["end"]},{"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"好耶"}]})";
}

class DevLevelModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. If
    // HOME was not set the optional stays empty and TearDown unsets it again.
    if (const char* home = std::getenv("HOME")) m_OldHome = home;
    setenv("HOME", m_Home.path().c_str(), 1);
  }
  void TearDown() override {
    // The driver goes before the game it drives, and both go before HOME is restored, so the game
    // does not run on against the real home folder.
    m_Ui.reset();
    m_Game.reset();
    if (m_OldHome) setenv("HOME", m_OldHome->c_str(), 1);
    else unsetenv("HOME");
  }

  // The stream is a temporary that closes at the end of the statement, so the whole text is in the
  // file before the next refresh reads it. Opening it truncates an earlier bundle.
  void WriteBundle(const std::string& text) { std::ofstream(m_Home.path() / "tmp", std::ios::binary) << text; }

  // Boots into `scene` (the list by default) and waits for its screen.
  void Boot(int scene = int(SceneType::DevSelectionScene), std::function<void()> seed = {}) {
    testing_support::HarnessOptions options;
    options.startScene = scene;
    options.beforeBoot = std::move(seed);
    m_Game.emplace(options);
    m_Game->StepSeconds(0.5);  // the list is read; a chat's intro card is up
    m_Ui.emplace();
  }
  static DevLevelSelectionViewController* List() {
    return ViewManager::GetViewController<DevLevelSelectionViewController>();
  }
  static DevGameViewController* Chat() { return ViewManager::GetViewController<DevGameViewController>(); }
  bool WaitForScene(SceneType scene, double seconds = 2) {
    return m_Game->StepUntil([&] { return m_Game->activeSceneIndex() == int(scene); }, seconds);
  }
  // Static, so lambdas that capture nothing can call it.
  static std::vector<MsgCellComponent*> Bubbles() { return engine::FindObjectsOfType<MsgCellComponent>(); }
  bool Logged(std::string_view text) const { return m_Game->Logged(text); }
  // Gives "" when the list, its notice or the notice's visibility is missing, so comparing with ""
  // means that the player sees no notice.
  std::string NoticeText() const {
    auto* list = List();
    return list && list->noticeText && list->noticeText->gameObject()->activeInHierarchy() ? list->noticeText->text() : "";
  }

  // Declared first and therefore destroyed last: the folder outlives the game and the driver even
  // if TearDown did not reset them.
  testing_support::TempDir m_Home;
  std::optional<std::string> m_OldHome;
  std::optional<testing_support::GameHarness> m_Game;
  std::optional<testing_support::UiDriver> m_Ui;
};

TEST_F(DevLevelModeTest, ABundleOfThreeGraphsListsThemInOrderAndPlaysTheSecond) {
  WriteBundle(Bundle({{"Level_9001", TwoLines("第一段", "一")},
                      {"小雨_1", TwoLines("早呀，今天降温了", "记得多穿点")},
                      {"试玩_3", TwoLines("第三段", "三")}}));
  Boot();
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->entryNames(), (std::vector<std::string>{"Level_9001", "小雨_1", "试玩_3"}));
  // Shown top to bottom in that order.
  float y0 = m_Ui->CenterOf("Level_9001").y, y1 = m_Ui->CenterOf("小雨_1").y, y2 = m_Ui->CenterOf("试玩_3").y;
  // Either direction passes, so the check does not depend on whether y grows upward or downward;
  // what matters is that 小雨_1 lies between the other two.
  EXPECT_TRUE((y0 < y1 && y1 < y2) || (y0 > y1 && y1 > y2));
  EXPECT_EQ(m_Ui->TextOf("Level_9001"), "Level_9001");
  EXPECT_NE(m_Ui->TextOf("Source").find("3 段对话"), std::string::npos);
  m_Ui->Screenshot("dev_level_list");

  // From here the log holds just what playing the entry writes, so the checks for missing records
  // below are not confused by lines from the boot.
  m_Game->ClearLog();
  ASSERT_TRUE(m_Ui->Tap("小雨_1"));
  ASSERT_TRUE(WaitForScene(SceneType::DevScene));
  ASSERT_TRUE(m_Game->StepUntil([&] { return Chat() && Chat()->introView && Chat()->introView->activeInHierarchy(); }, 2));
  EXPECT_EQ(Chat()->titleText->text(), "开发模式");
  EXPECT_EQ(Chat()->introText->text(), "小雨_1");
  m_Game->StepSeconds(0.3);  // the card has faded in
  m_Ui->Screenshot("dev_level_intro");
  Chat()->OnClickIntro();
  // The result node adds no bubble, so two is the full count. The list returns 2 s after the
  // result, which leaves time to read the bubbles and take the screenshot before they go.
  ASSERT_TRUE(m_Game->StepUntil([] { return Bubbles().size() == 2; }, 5));
  auto bubbles = Bubbles();
  EXPECT_EQ(bubbles[0]->text->text(), "早呀，今天降温了");
  EXPECT_EQ(bubbles[0]->nameText->text(), "测试机器人");
  EXPECT_EQ(Chat()->titleText->text(), "开发模式");
  EXPECT_EQ(Chat()->playerName(), "Me");
  m_Ui->Screenshot("dev_level_playing");

  // Nothing of it is a level of the game: no level record, no analytics, no progress.
  EXPECT_FALSE(Logged("#W# Start level"));
  EXPECT_FALSE(Logged("startLevel"));
  EXPECT_FALSE(Logged("level_data"));
  EXPECT_FALSE(Logged("Table id"));
  // Finish records could be written as late as the result or the return, so they are checked after
  // the list is back. The 4 s cover the end of the chat, the 2 s wait and the fade.
  ASSERT_TRUE(WaitForScene(SceneType::DevSelectionScene, 4));
  EXPECT_FALSE(Logged("#W# Finish level"));
  EXPECT_FALSE(Logged("finishLevel"));
  // 1 and 100 are the values of a new game, so the win has neither moved the progress on nor
  // changed the charm.
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 1);
  EXPECT_EQ(GameManager::Instance()->Charm(), 100);
}

TEST_F(DevLevelModeTest, AnyResultReturnsToTheListTwoSecondsLaterAndRecordsNothing) {
  // Picture 1 (狗) is right and leads to the end. There is no "wrong" port, so picking another
  // picture has no node to go to and has to end the chat as a failure by itself.
  const std::string guess =
      R"({"nodes":[{"id":"q","bubbleType":"猜图","content":"猜猜这是什么？",
          "picOptionDatas":[{"desc":"猫"},{"desc":"狗","isRight":true},{"desc":"鸟"}],"right":["end"]},
          {"id":"end","bubbleType":"结算","gameResult":"成功"}]})";
  struct Case {
    const char* name;
    std::string graph;
    int wrongGuess;  // -1: no guess; the result comes with the message
    const char* notice;
  } cases[] = {
      {"success", R"({"nodes":[{"id":"a","bubbleType":"消息","content":"晚安","exit":["end"]},
                      {"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"好梦"}]})",
       -1, "结局：成功「好梦」"},
      {"failure", R"({"nodes":[{"id":"a","bubbleType":"消息","content":"再见","exit":["end"]},
                      {"id":"end","bubbleType":"结算","gameResult":"失败","losingWord":"她走了"}]})",
       -1, "结局：失败「她走了」"},
      {"wrong guess, no port", guess, 0, "结局：失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto graph = LoadStateGraph(c.graph, c.name, [](std::string_view, std::string_view) {});
    ASSERT_TRUE(graph);
    // Set before the boot because this test starts directly in the playing scene, without the list
    // that would otherwise choose the graph.
    DevGame::SetStateGraph(graph);
    // 4 is not the value of a new game, so both a step forward to 5 and a reset to 1 would be
    // noticed.
    Boot(int(SceneType::DevScene), [] { engine::Settings().SetInt("CurrentProgress", 4); });
    ASSERT_NE(Chat(), nullptr);
    Chat()->OnClickIntro();
    ASSERT_TRUE(m_Game->StepUntil([] { return !Bubbles().empty(); }, 3));
    if (c.wrongGuess >= 0) {
      // Gives the guess time to be put to the player after its bubble appears. The pick is then
      // made from code, with 0 (猫) as the wrong picture.
      m_Game->StepSeconds(1.5);
      engine::FindObjectOfType<DevGame>()->OnClickGuessPicBtn(c.wrongGuess);
    }
    double endedAt = engine::Time::timeAsDouble();  // the result node is reached now
    m_Game->Step();
    EXPECT_TRUE(engine::FindObjectOfType<DevGame>()->hasEnded());
    // A developer chat shows its result as a notice; the game's own win and lose panels stay
    // hidden for both outcomes.
    EXPECT_FALSE(Chat()->successPanel->activeInHierarchy());
    EXPECT_FALSE(Chat()->losePanel->activeInHierarchy());
    EXPECT_TRUE(m_Game->StepUntil([] { return engine::FindGameObject("Notice") != nullptr; }, 1));
    EXPECT_NE(engine::FindGameObject("Notice")->GetComponentInChildren<engine::Text>()->text().find(c.notice),
              std::string::npos);

    // 2 s, then the fade covers the screen (0.225 s) and the list is loaded under it.
    ASSERT_TRUE(WaitForScene(SceneType::DevSelectionScene, 3));
    double back = engine::Time::timeAsDouble() - endedAt;
    // The return is due 2.225 s after the result. The limits accept 2.205 to 2.275 s, a little
    // slack on both sides for the time being read at frame steps.
    EXPECT_GE(back, 2.0 + 0.225 - 0.02);
    EXPECT_LE(back, 2.0 + 0.225 + 0.05);
    EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 4);
    EXPECT_FALSE(Logged("level_data"));
    EXPECT_FALSE(Logged("#W# Finish level"));
    // Each case boots its own game, so this one is taken down here, the driver first as in
    // TearDown.
    m_Ui.reset();
    m_Game.reset();
  }
}

TEST_F(DevLevelModeTest, ClearSaveAsksFirstAndLeavesAGameThatStartsAtLevelOneWithHundredCharm) {
  WriteBundle(Bundle({{"Level_9001", TwoLines("一", "二")}}));
  int friendId = 0, authored = 0;
  Boot(int(SceneType::DevSelectionScene), [&] {
    auto& store = engine::Settings();
    // These values differ from those of a new game (progress 1, charm 100, no cw), so each later
    // check can tell a cleared save from an untouched one.
    store.SetInt("CurrentProgress", 9);
    store.SetInt("Charm", 5);
    store.SetInt("cw", 3);
    DataManager* data = DataManager::Instance();
    ASSERT_FALSE(data->friendDatas.empty());
    friendId = data->friendDatas.front().id;
    // Read before the next line overwrites it: clearing must bring back the progress that came
    // with the friend's data, which need not be 0.
    authored = data->friendDatas.front().progress;
    data->SetFriendProgress(friendId, 2);
    data->SaveFriendProgress();
  });
  ASSERT_TRUE(m_Ui->Tap("ClearSaveBtn"));
  m_Game->StepSeconds(0.3);
  ASSERT_TRUE(m_Ui->IsVisible("AlertView"));
  EXPECT_NE(m_Ui->TextOf("AlertView").find("清除全部存档"), std::string::npos);
  // Declining must leave the store alone, so charm is still the seeded 5. The alert closes with
  // the answer, which is why the button is tapped again below.
  ASSERT_TRUE(m_Ui->Tap("NoBtn"));
  EXPECT_EQ(engine::Settings().GetInt("Charm"), 5);

  ASSERT_TRUE(m_Ui->Tap("ClearSaveBtn"));
  m_Game->StepSeconds(0.3);
  ASSERT_TRUE(m_Ui->Tap("YesBtn"));
  auto& store = engine::Settings();
  // Clearing does more than delete: progress, charm, wallpapers and avatars are back at their
  // starting values, while cw is gone as a key.
  EXPECT_EQ(store.GetInt("CurrentProgress"), 1);
  EXPECT_EQ(store.GetInt("Charm"), 100);
  EXPECT_EQ(store.GetString("Wallpapers"), "[0]");
  EXPECT_EQ(store.GetString("Avatars"), "[0]");
  EXPECT_FALSE(store.HasKey("cw"));
  // Asked of the running DataManager and not of the store, so the clear must also reset the
  // progress already loaded in memory. Otherwise the old value 2 would last until a restart.
  EXPECT_EQ(DataManager::Instance()->GetFriendProgress(friendId), authored);
  EXPECT_TRUE(Logged("Developer list: the save was cleared"));

  // Into the game: the map offers level 1, and it plays. (Today's check-in counts as seen,
  // so its panel does not cover the map's start button.)
  GameManager::Instance()->UpdateCheckInTime();
  ASSERT_TRUE(m_Ui->Tap("EnterGameBtn"));
  ASSERT_TRUE(WaitForScene(SceneType::Main));
  m_Game->StepSeconds(0.5);
  ASSERT_TRUE(m_Ui->Tap("StartBtn"));
  ASSERT_TRUE(m_Game->StepUntil([&] { return m_Game->activeSceneIndex() == int(SceneType::Game); }, 8));
  EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->level, 1);
  // No tap closes the intro here, unlike in the other tests; the cleared game has to get to its
  // first bubble unaided.
  m_Game->StepSeconds(4.5);  // the intro closes by itself
  EXPECT_TRUE(m_Game->StepUntil([] { return !Bubbles().empty(); }, 3));
  EXPECT_NE(engine::FindObjectOfType<Game>(), nullptr);
  EXPECT_FALSE(engine::FindObjectOfType<Game>()->isBroken());
  // Still 100 with the level under way, so starting it has cost no charm.
  EXPECT_EQ(GameManager::Instance()->Charm(), 100);
}

TEST_F(DevLevelModeTest, RefreshRereadsTheBundleAndABadOneGivesAnEmptyListWithANotice) {
  Boot();  // no bundle yet
  EXPECT_TRUE(List()->entryNames().empty());
  EXPECT_NE(NoticeText().find("没有找到开发包"), std::string::npos);
  m_Ui->Screenshot("dev_level_list_missing");

  const std::string unreadable = "开发包无法读取";
  // The good bundle comes first, so the bad one after it has a filled list to empty. The deep
  // nesting is well-formed JSON, 100 arrays inside each other, and is refused for its depth alone.
  // In the last case the nameless entry is dropped, while the one with an unusable graph keeps its
  // place in the list.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> listed;
    std::string notice;
  } cases[] = {
      {"a good bundle", Bundle({{"Level_9001", TwoLines("一", "二")}}), {"Level_9001"}, ""},
      {"not JSON", "{\"format\": \"chatgame-dev-bundle\", ", {}, unreadable},
      {"another format", R"({"format":"zip","version":1,"graphs":[]})", {}, "格式不对"},
      {"a later version", R"({"format":"chatgame-dev-bundle","version":2,"graphs":[]})", {}, "格式不对"},
      {"nested too deeply", std::string(100, '[') + std::string(100, ']'), {}, unreadable},
      {"no graphs", Bundle({}), {}, "开发包里还没有对话"},
      {"an entry without a name, one whose graph does not load",
       R"({"format":"chatgame-dev-bundle","version":1,"graphs":[
           {"source":"x.chat","graph":{"nodes":[]}},
           {"name":"坏掉的","graph":"not a graph"},
           {"name":"好的","graph":{"nodes":[{"id":"a","bubbleType":"消息","content":"嗨","exit":["e"]},{"id":"e","bubbleType":"结算"}]}}]})",
       {"坏掉的", "好的"}, ""},
  };
  // The list of the last case stays up after the loop and its entry 坏掉的 is tapped below, so a new
  // case belongs before that one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBundle(c.text);
    ASSERT_TRUE(m_Ui->Tap("RefreshBtn"));
    m_Game->Step();
    EXPECT_EQ(List()->entryNames(), c.listed);
    // An empty notice needs its own comparison: find("") matches at position 0 in any text, so the
    // other branch would pass whatever is shown.
    if (c.notice.empty()) {
      EXPECT_EQ(NoticeText(), "");
    } else {
      EXPECT_NE(NoticeText().find(c.notice), std::string::npos) << NoticeText();
    }
  }
  // Entries are counted from 1 in the log, so the nameless one at index 0 is entry 1.
  EXPECT_TRUE(Logged("Developer bundle " + (m_Home.path() / "tmp").string() + ": entry 1 has no name; it is left out"));

  // A graph that does not load is listed; playing it says the chat cannot go on.
  ASSERT_TRUE(m_Ui->Tap("坏掉的"));
  ASSERT_TRUE(WaitForScene(SceneType::DevScene));
  m_Game->StepSeconds(0.5);
  Chat()->OnClickIntro();
  // The graph is found unusable when the chat starts, after the intro, not when the entry is
  // tapped; two frames are enough for the notice to appear.
  m_Game->Step(2);
  ASSERT_NE(engine::FindGameObject("Notice"), nullptr);
  EXPECT_EQ(engine::FindGameObject("Notice")->GetComponentInChildren<engine::Text>()->text(), "这段对话暂时无法继续，请返回地图");
  EXPECT_TRUE(engine::FindObjectOfType<DevGame>()->isBroken());
  // Back leads to the list, where a file too large and a folder in its place are refused too.
  Chat()->OnClickBackBtn();
  ASSERT_TRUE(WaitForScene(SceneType::DevSelectionScene));
  m_Game->StepSeconds(0.3);  // the fade is over
  {
    std::ofstream big(m_Home.path() / "tmp", std::ios::binary | std::ios::trunc);
    // Seeking to 33554432 and writing one byte makes the file 33554433 bytes long, one more than
    // 32 MB, without writing the bytes between. The block closes the stream, so the full size is
    // on disk before the refresh.
    big.seekp(32 * 1024 * 1024);
    big.put('\n');
  }
  ASSERT_TRUE(m_Ui->Tap("RefreshBtn"));
  EXPECT_NE(NoticeText().find("超过 32 MB"), std::string::npos);
  // The file has to go first, as a directory cannot be created under a name already taken by a
  // file. The path then exists but is not a file, which gets a notice of its own, different from
  // the one for a missing bundle.
  std::filesystem::remove(m_Home.path() / "tmp");
  std::filesystem::create_directory(m_Home.path() / "tmp");
  ASSERT_TRUE(m_Ui->Tap("RefreshBtn"));
  EXPECT_NE(NoticeText().find("不是文件"), std::string::npos);
  EXPECT_TRUE(List()->entryNames().empty());
}

}  // namespace
}  // namespace chatgame
