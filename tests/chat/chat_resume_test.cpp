// A chat left half-way: the trail written at each decision survives a kill (the harness is
// started again on the same data folder), the chat offers to resume, and resuming restores
// the same bubbles and the same question at once; the trail goes when the chat ends or is
// started over, and a trail that does not fit (changed graph, bad value) is dropped with a
// log line while the chat starts from its beginning.
#include "chat/chat_trail.h"
#include "chat/chat_walk.h"
#include "tests/chat/chat_level_fixture.h"
#include "tests/support/temp_dir.h"
#include "widgets/sounds.h"

#include <nlohmann/json.hpp>

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;
using chatgame::GameManager;
using engine::Settings;

constexpr const char* kTrailKey = "ChatTrail";

// A reply, a message, a picture guess, a last reply, the end.
constexpr const char* kChat = R"({"nodes":[
  {"id":"q1","bubbleType":"带选项的消息","content":"周末有空吗？","optA":"有呀","optB":"没有","a":["m1"],"b":["m1"]},
  {"id":"m1","bubbleType":"消息","content":"猜猜我想去哪儿","exit":["g"]},
  {"id":"g","bubbleType":"猜图","content":"提示：粉色的","picOptionDatas":[{"desc":"樱花","isRight":true},{"desc":"海边"},{"desc":"书店"}],
   "right":["q3"],"wrong":["q3"]},
  {"id":"q3","bubbleType":"带选项的消息","content":"那就说定了","optA":"好","a":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"约好了","losingWord":"下次猜对哦"}]})";

std::vector<std::string> Texts(const ChatLevel& chat) {
  std::vector<std::string> texts;
  for (auto* cell : chat.Cells()) texts.push_back(cell->text ? cell->text->text() : "");
  return texts;
}

bool PromptShown(const ChatLevel& chat) { return chat.Showing(chat.view()->resumeView); }

// Plays reply A and a wrong guess, then waits at the last question; the chat is then left
// as a kill would leave it (nothing but the store survives).
std::vector<std::string> LeaveAtTheLastQuestion(ChatLevel& chat) {
  chat.StartChat();
  EXPECT_TRUE(chat.WaitForReplies());
  EXPECT_TRUE(chat.TapReply(0));
  EXPECT_TRUE(chat.WaitForReplies());
  EXPECT_TRUE(chat.TapReply(1));
  EXPECT_TRUE(chat.WaitForReplies());
  EXPECT_TRUE(Settings().HasKey(kTrailKey));
  std::vector<std::string> shown = Texts(chat);
  chat.game.reset();
  return shown;
}

TEST(ChatResume, AfterAKillTheChatResumesWithTheSameBubblesAndQuestionAtOnce) {
  testing_support::TempDir data;
  auto graph = Graph(kChat);
  std::vector<std::string> shown;
  {
    ChatLevel first;
    first.dataDir = data.path();
    first.PlayMapLevel(graph);
    shown = LeaveAtTheLastQuestion(first);
  }
  ASSERT_EQ(shown, (std::vector<std::string>{"周末有空吗？", "有呀", "猜猜我想去哪儿", "提示：粉色的", "海边", "那就说定了"}));

  ChatLevel again;
  again.dataDir = data.path();
  again.PlayMapLevel(graph);
  ASSERT_TRUE(PromptShown(again));
  EXPECT_FALSE(again.Showing(again.view()->introView));
  EXPECT_EQ(again.ui->TextOf("UICanvas/GameView/ResumeView/Card/ResumeBtn"), "继续上次的对话");
  EXPECT_EQ(again.ui->TextOf("UICanvas/GameView/ResumeView/Card/RestartBtn"), "重新开始");
  EXPECT_EQ(again.ui->TextOf("UICanvas/GameView/ResumeView/Card/LevelName"), "第一关：久别重逢");
  // The prompt waits for the player: nothing moves on by itself.
  again.game->StepSeconds(5);
  ASSERT_TRUE(PromptShown(again));
  again.ui->Screenshot("chat_resume_prompt");

  std::vector<std::string> sounds;
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& s) { sounds.push_back(s); });
  bool tapped = again.ui->Tap("UICanvas/GameView/ResumeView/Card/ResumeBtn");
  chatgame::sounds::requested().Unsubscribe(listener);
  ASSERT_TRUE(tapped);
  EXPECT_FALSE(PromptShown(again));
  EXPECT_EQ(Texts(again), shown);  // no typing waits
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "收信息") == sounds.end()) << "restored bubbles come in silently";
  ASSERT_TRUE(again.game->StepUntil([&] { return again.ClickableReplies(); }, 0.2));
  EXPECT_EQ(again.Replies(), std::vector<std::string>{"好"});
  EXPECT_TRUE(again.driver()->wrongAnswer());  // the wrong guess still counts
  EXPECT_TRUE(again.game->Logged("Chat 1001: resumed after 2 choices"));

  // The end drops the trail and keeps the chat's path, and the wrong guess loses it.
  ASSERT_TRUE(again.TapReply(0));
  ASSERT_TRUE(again.game->StepUntil([&] { return again.Showing(again.view()->losePanel); }, 5));
  EXPECT_EQ(again.view()->loseText->text(), "下次猜对哦");
  EXPECT_FALSE(Settings().HasKey(kTrailKey));
  auto paths = nlohmann::json::parse(Settings().GetString("ChatPaths"));
  EXPECT_EQ(paths["1001"]["choices"], nlohmann::json::array({0, 1, 0}));
}

TEST(ChatResume, StartingOverDropsTheTrailAndBeginsAtTheFirstBubble) {
  testing_support::TempDir data;
  auto graph = Graph(kChat);
  {
    ChatLevel first;
    first.dataDir = data.path();
    first.PlayMapLevel(graph);
    LeaveAtTheLastQuestion(first);
  }
  ChatLevel again;
  again.dataDir = data.path();
  again.PlayMapLevel(graph);
  ASSERT_TRUE(PromptShown(again));
  ASSERT_TRUE(again.ui->Tap("UICanvas/GameView/ResumeView/Card/RestartBtn"));
  EXPECT_TRUE(again.game->Logged("Chat 1001: started over; its trail is dropped"));
  again.game->Step();
  EXPECT_EQ(Texts(again), std::vector<std::string>{"周末有空吗？"});
  EXPECT_FALSE(again.driver()->wrongAnswer());
  // The first question writes the new trail: no choices yet.
  ASSERT_TRUE(again.WaitForReplies());
  auto trail = chatgame::chat_trails::LoadOpen();
  ASSERT_TRUE(trail.has_value());
  EXPECT_TRUE(trail->choices.empty());
}

TEST(ChatResume, ATrailOfAChangedChatIsDroppedWithItsLogLine) {
  testing_support::TempDir data;
  {
    ChatLevel first;
    first.dataDir = data.path();
    first.PlayMapLevel(Graph(kChat));
    LeaveAtTheLastQuestion(first);
  }
  std::string changed = kChat;
  changed.replace(changed.find("猜猜我想去哪儿"), std::string("猜猜我想去哪儿").size(), "你猜我想去哪儿");
  ChatLevel again;
  again.dataDir = data.path();
  again.PlayMapLevel(Graph(changed));
  EXPECT_FALSE(PromptShown(again));
  EXPECT_TRUE(again.Showing(again.view()->introView));
  EXPECT_TRUE(again.game->Logged("Chat trail dropped: chat 1001 has changed since it was left"));
  EXPECT_FALSE(Settings().HasKey(kTrailKey));
}

struct BadTrail {
  const char* name;
  std::function<std::string()> stored;  // the stored text, made once the graph is known
  const char* logged;                   // "" when the trail is kept
};

class StoredTrail : public ::testing::TestWithParam<BadTrail> {};

std::string TrailText(const std::string& level, const std::string& version, nlohmann::json choices) {
  return nlohmann::json{{"level", level}, {"graph", version}, {"choices", choices}}.dump();
}
std::string Version() { return chatgame::ChatGraphVersion(*Graph(kChat)); }

// Bad stored trails: each dropped with its line, and the chat starts from its beginning.
TEST_P(StoredTrail, ThatDoesNotFitIsDroppedAndTheChatStartsFromItsBeginning) {
  const BadTrail& c = GetParam();
  std::string stored = c.stored();
  ChatLevel chat([stored] { Settings().SetString(kTrailKey, stored); });
  chat.PlayMapLevel(Graph(kChat));
  EXPECT_FALSE(PromptShown(chat));
  EXPECT_TRUE(chat.Showing(chat.view()->introView));
  bool kept = std::string(c.logged).empty();
  if (!kept) {
    EXPECT_TRUE(chat.game->Logged(c.logged)) << c.logged;
  }
  EXPECT_EQ(Settings().HasKey(kTrailKey), kept);
  chat.StartChat();
  chat.game->Step();
  EXPECT_EQ(Texts(chat), std::vector<std::string>{"周末有空吗？"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTrail,
    ::testing::Values(
        BadTrail{"NotJson", [] { return std::string("{\"level\":\"1001\",\"cho"); }, "Stored ChatTrail is not readable"},
        BadTrail{"NotATrail", [] { return std::string(R"({"level":"1001","graph":"x","choices":"ab"})"); },
                 "is not a chat trail (it has no list of choices)"},
        BadTrail{"AChoiceOutOfRange", [] { return TrailText("1001", Version(), {0, 9}); }, "a choice is out of range"},
        BadTrail{"AnUnknownChat", [] { return TrailText("1099", Version(), {0}); }, "names chat 1099, which this version does not have"},
        BadTrail{"PastTheGraph", [] { return TrailText("1001", Version(), {0, 0, 0, 0}); },
                 "its choices do not fit chat 1001: choices are left after the end"},
        BadTrail{"AChoiceTheQuestionDoesNotOffer", [] { return TrailText("1001", Version(), {0, 0, 1}); },
                 "choice 1 is not one of the 1 offered (at node q3)"},
        // A chat left half-way elsewhere is another chat's place: kept.
        BadTrail{"AnotherKnownChat", [] { return TrailText("1002", "v", {1}); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
