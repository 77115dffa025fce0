// Reading a finished chat again: from the map's finished icon, the conversation along the
// path last taken, all at once and scrollable; nothing is stored, earned or reported. A
// path made on another version of the chat is dropped and offers nothing to read.
#include "chat/chat_replay_view_controller.h"
#include "hub/main_view_controller.h"
#include "hub/map_icon_component.h"
#include "tests/chat/chat_level_fixture.h"
#include "tests/support/temp_dir.h"
#include "widgets/toast_view_controller.h"

#include <algorithm>
#include <map>
#include <variant>

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;
using chatgame::ChatReplayViewController;
using chatgame::MainViewController;
using chatgame::ViewManager;

// Both replies of q1 lead to m1 and both outcomes of the guess lead to q3, so every path passes
// the same nodes and two paths differ just in the player's own bubbles. A replay that followed the
// wrong choice would show 有呀 where 没有 is expected. The text of m1, with its 图片： prefix, comes out
// as a picture cell.
constexpr const char* kChat = R"({"nodes":[
  {"id":"q1","bubbleType":"带选项的消息","content":"周末有空吗？","optA":"有呀","optB":"没有","a":["m1"],"b":["m1"]},
  {"id":"m1","bubbleType":"消息","content":"图片：咖啡馆的窗边","exit":["g"]},
  {"id":"g","bubbleType":"猜图","content":"猜猜这是哪儿","picOptionDatas":[{"desc":"公园","isRight":true},{"desc":"海边"},{"desc":"书店"}],
   "right":["q3"],"wrong":["q3"]},
  {"id":"q3","bubbleType":"带选项的消息","content":"那就说定了","optA":"好","a":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"约好了"}]})";

constexpr const char* kReadButton = "UICanvas/MainView/Map/Content/Page0/Icons/1/ReadBtn";

// Wins `graph` as level 1 on `data` (reply B, the right picture, the last reply).
void WinLevelOne(const std::filesystem::path& data, std::shared_ptr<chatgame::StateGraph> graph) {
  // The harness lives inside this local, so the game is gone when the function returns and the
  // data folder alone carries the result to the next boot.
  ChatLevel chat;
  chat.dataDir = data;
  chat.PlayMapLevel(std::move(graph));
  chat.StartChat();
  // Indexes count from 0: 1 taps 没有, then 0 taps 公园, the picture marked right, and the last 0 taps
  // 好. The replay test expects these three choices back.
  for (int reply : {1, 0, 0}) {
    ASSERT_TRUE(chat.WaitForReplies());
    ASSERT_TRUE(chat.TapReply(reply));
  }
  // The win panel shows that the chat reached its end before the harness is destroyed; a chat left
  // earlier has no finished path to read again.
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 5));
}

// The map on `data` with `graph` as level 1's script, settled, the check-in already done.
std::unique_ptr<testing_support::GameHarness> OpenMap(const std::filesystem::path& data,
                                                      std::shared_ptr<chatgame::StateGraph> graph) {
  // Both are static and outlive a harness, so values left by a map opened earlier in this process
  // would carry over into this one.
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Main);
  options.dataDir = data;
  options.beforeBoot = [graph] {
    chatgame::GameManager::Instance()->UpdateCheckInTime();
    chat_testing::UseGraphForLevel(graph, 1);
  };
  auto game = std::make_unique<testing_support::GameHarness>(options);
  game->StepUntil([] { auto* map = engine::FindObjectOfType<MainViewController>(); return map && map->isSettled(); }, 5);
  return game;
}

// Turns each row into one string, so a whole conversation compares in a single check. Brackets
// mark rows without a message cell (the opening note and the ending), "(picture)" a cell whose
// image is active, and "name: text" the remaining cells.
std::vector<std::string> ReplayTexts(ChatReplayViewController& replay) {
  std::vector<std::string> texts;
  for (auto& child : replay.scrollRect->content()->gameObject()->children()) {
    if (child->isDestroyRequested()) continue;
    auto* cell = child->GetComponent<chatgame::MsgCellComponent>();
    if (!cell) {
      texts.push_back("[" + child->GetComponentInChildren<engine::Text>(true)->text() + "]");
    } else if (cell->imageView && cell->imageView->gameObject()->activeSelf()) {
      texts.push_back("(picture)");
    } else {
      texts.push_back((cell->nameText ? cell->nameText->text() : "") + ": " + cell->text->text());
    }
  }
  return texts;
}

TEST(ChatReplay, AFinishedLevelReadsAgainFromTheMapAndNothingIsRecorded) {
  testing_support::TempDir data;
  auto graph = Graph(kChat);
  WinLevelOne(data.path(), graph);
  auto game = OpenMap(data.path(), graph);
  testing_support::UiDriver ui;
  ASSERT_TRUE(ui.IsVisible(kReadButton));
  ui.Screenshot("main_map_read_again");
  EXPECT_FALSE(game->IsActive("UICanvas/MainView/Map/Content/Page0/Icons/2/ReadBtn"));  // the current level

  // The store as text, key by key, to compare before and after.
  auto stored = [] {
    std::map<std::string, std::string> all;
    // Values are a variant of several types; turning each into text lets one map hold them and
    // compare with ==.
    for (auto& [key, value] : engine::Settings().All())
      all[key] = std::visit([](auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return std::to_string(v);
      }, value);
    return all;
  };
  // Taken once the map has settled, so what the boot itself stores is already in it.
  auto before = stored();
  auto analytics = [&] {
    auto lines = game->logLines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Pelagor") != std::string::npos; });
  };
  // A count to compare with later, since the boot may have logged such lines before the replay
  // opens.
  auto reported = analytics();
  ASSERT_TRUE(ui.Tap(kReadButton));
  auto* replay = ViewManager::GetViewController<ChatReplayViewController>();
  ASSERT_TRUE(game->StepUntil([&] { return ViewManager::Instance()->m_CurrentView.get() == replay; }, 2));
  game->StepSeconds(0.5);
  EXPECT_EQ(ui.TextOf("UICanvas/ChatReplayView/Top/Title"), "陆川");
  // Choices 1, 0, 0 traced: q1 and 没有, the picture of m1, the guess and 公园, q3 and 好, then the
  // ending. Each choice appears as a bubble of the player, 小满, right after its question.
  EXPECT_EQ(ReplayTexts(*replay), (std::vector<std::string>{"[回顾对话 · 不计入进度]", "陆川: 周末有空吗？", "小满: 没有",
                                                            "(picture)", "陆川: 猜猜这是哪儿", "小满: 公园",
                                                            "陆川: 那就说定了", "小满: 好", "[结局：挑战成功\n约好了]"}));
  EXPECT_FLOAT_EQ(replay->scrollRect->verticalNormalizedPosition(), 1);  // from the first line
  ui.Screenshot("chat_replay");
  ASSERT_TRUE(ui.Drag("UICanvas/ChatReplayView/ChatList", {0, 500}));  // on down the conversation
  game->StepSeconds(0.5);
  EXPECT_LT(replay->scrollRect->verticalNormalizedPosition(), 1);
  // Nothing to answer on the way.
  EXPECT_EQ(engine::FindGameObject("UICanvas/ChatReplayView/Bottom"), nullptr);

  ui.TapAt(ui.CenterOf("UICanvas/ChatReplayView/Top/BackBtn"));  // a clear disc behind the arrow
  ASSERT_TRUE(game->StepUntil([&] { return ViewManager::Instance()->m_CurrentView.get() == engine::FindObjectOfType<MainViewController>(); }, 2));
  EXPECT_FALSE(replay->gameObject()->activeInHierarchy());
  // Compared after the view has closed, so a write made on leaving would show as well as one made
  // on opening.
  EXPECT_EQ(stored(), before) << "a replay writes nothing";
  EXPECT_EQ(analytics(), reported) << "a replay reports nothing";
  EXPECT_EQ(game->activeSceneIndex(), int(chatgame::SceneType::Main));
}

TEST(ChatReplay, APathMadeOnAnotherVersionOfTheChatIsDroppedAndOffersNothing) {
  testing_support::TempDir data;
  WinLevelOne(data.path(), Graph(kChat));
  std::string changed = kChat;
  // Sizes are in bytes, so the whole UTF-8 phrase is replaced. Ids and links stay the same and the
  // choices 1, 0, 0 would still fit the graph; the changed wording alone must make the path
  // invalid.
  changed.replace(changed.find("那就说定了"), std::string("那就说定了").size(), "那就这么定了");
  auto game = OpenMap(data.path(), Graph(changed));
  EXPECT_FALSE(game->IsActive(kReadButton));
  EXPECT_TRUE(game->Logged("Stored path of chat 1001 dropped: the chat has changed since it was played"));
  EXPECT_FALSE(nlohmann::json::parse(engine::Settings().GetString("ChatPaths")).contains("1001"));
}

// The friends screen's way in: a friend chat won is read again by its chat id.
TEST(ChatReplay, AFinishedFriendChatOpensByItsIdAndOneNeverFinishedSaysSo) {
  testing_support::TempDir data;
  auto graph = Graph(R"({"nodes":[
    {"id":"m","bubbleType":"消息","content":"好久不见","exit":["end"]},
    {"id":"end","bubbleType":"结算","gameResult":"成功"}]})", "阿杰_1");
  {
    // The block ends the first game before OpenMap boots a second one on the same folder.
    ChatLevel chat;
    chat.dataDir = data.path();
    chat.PlayFriendLevel(graph, "阿杰1", 1, [] { chatgame::DataManager::Instance()->SetFriendProgress(1, 0); });
    chat.StartChat();
    ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 5));
  }
  auto game = OpenMap(data.path(), Graph(kChat));
  // The same graph is passed for both ids, so the refusal of 阿杰2 comes from having no stored path
  // under that id. It goes first, so the toast found next belongs to it.
  EXPECT_FALSE(chatgame::OpenChatReplay("阿杰2", graph.get()));
  auto* toast = engine::FindObjectOfType<chatgame::ToastViewController>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text->text(), "这段对话还没有可回顾的记录");
  ASSERT_TRUE(chatgame::OpenChatReplay("阿杰1", graph.get()));
  auto* replay = ViewManager::GetViewController<ChatReplayViewController>();
  ASSERT_TRUE(game->StepUntil([&] { return ViewManager::Instance()->m_CurrentView.get() == replay; }, 2));
  // Row 0 is the note that this is a replay; the conversation starts at row 1.
  EXPECT_EQ(ReplayTexts(*replay)[1], "阿杰: 好久不见");
}

}  // namespace
