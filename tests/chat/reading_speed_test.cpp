// The text speed on the frame clock: instant shows every bubble up to the next decision on
// the frame the decision is made, without the typing dots; fast halves every wait; a stored
// speed the game does not know plays at the normal pace.
#include "data/reading_settings.h"
#include "engine/core/engine.h"
#include "tests/chat/chat_level_fixture.h"
#include "widgets/sounds.h"

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;
using chatgame::GameManager;

// A question, three messages after reply A, then a second question; the end after it.
constexpr const char* kTwoDecisions = R"({"nodes":[
  {"id":"q1","bubbleType":"带选项的消息","content":"周末有空吗？","optA":"有呀","optB":"没有","a":["m1"],"b":["m1"]},
  {"id":"m1","bubbleType":"消息","content":"太好了","exit":["m2"]},
  {"id":"m2","bubbleType":"消息","content":"我们去看樱花吧","exit":["m3"]},
  {"id":"m3","bubbleType":"消息","content":"我知道一个好地方","exit":["q2"]},
  {"id":"q2","bubbleType":"带选项的消息","content":"几点见？","optA":"十点","a":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"约好了"}]})";

int Frames(double seconds) { return int(seconds / engine::Engine::Instance().config().fixedFrameSeconds + 0.5); }

void SeedSpeed(int value) { engine::Settings().SetInt(chatgame::ReadingSettings::kSpeedKey, value); }

TEST(TextSpeed, InstantShowsEveryBubbleUpToTheNextDecisionOnTheFrameOfTheChoice) {
  std::vector<std::string> sounds;
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& s) { sounds.push_back(s); });
  ChatLevel chat([] { SeedSpeed(int(chatgame::TextSpeed::Instant)); });
  chat.PlayMapLevel(Graph(kTwoDecisions));
  chat.StartChat();
  // The start node and its replies, before a single frame passed.
  ASSERT_EQ(chat.Cells().size(), 1u);
  EXPECT_TRUE(chat.ClickableReplies());
  chat.game->Step(Frames(0.6));  // the pop-in
  sounds.clear();
  chat.view()->OnClickBtnA();  // between frames, as a tap lands
  auto cells = chat.Cells();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[1]->text->text(), "有呀");
  EXPECT_EQ(cells[2]->text->text(), "太好了");
  EXPECT_EQ(chat.LastText(), "几点见？");
  EXPECT_FALSE(chat.view()->isShowingTyping());
  EXPECT_TRUE(chat.ClickableReplies());
  EXPECT_EQ(chat.Replies(), std::vector<std::string>{"十点"});
  // Four bubbles at once sound like one message each way, not four.
  EXPECT_EQ(sounds, (std::vector<std::string>{"发消息", "收信息"}));
  // The ending still waits its moment, so the last lines are read before the panel.
  chat.game->Step(Frames(0.6));
  chat.view()->OnClickBtnA();
  chat.game->Step(Frames(chatgame::Game::kResultDelay) - 1);
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  chat.game->Step();
  EXPECT_TRUE(chat.Showing(chat.view()->successPanel));
  chatgame::sounds::requested().Unsubscribe(listener);
}

// Each wait of the normal pace, halved: a message 0.75 s after the last, replies 0.6665 s
// after their question, the result panel 0.875 s after the result node.
TEST(TextSpeed, FastHalvesEveryWait) {
  ChatLevel chat([] { SeedSpeed(int(chatgame::TextSpeed::Fast)); });
  chat.PlayMapLevel(Graph(kTwoDecisions));
  chat.StartChat();
  chat.game->Step();
  ASSERT_EQ(chat.Cells().size(), 1u);
  chat.game->Step(Frames(1.333 / 2) - 1);
  EXPECT_FALSE(chat.ClickableReplies());
  chat.game->Step();
  EXPECT_TRUE(chat.ClickableReplies());
  chat.game->Step(Frames(0.6));
  chat.view()->OnClickBtnA();
  ASSERT_EQ(chat.Cells().size(), 2u);
  EXPECT_TRUE(chat.view()->isShowingTyping());
  chat.game->Step(Frames(0.75) - 1);
  EXPECT_EQ(chat.Cells().size(), 2u);
  chat.game->Step();
  EXPECT_EQ(chat.LastText(), "太好了");
  chat.game->Step(Frames(0.75));
  EXPECT_EQ(chat.LastText(), "我们去看樱花吧");
  ASSERT_TRUE(chat.WaitForReplies());
  chat.game->Step(Frames(0.6));
  chat.view()->OnClickBtnA();
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 2);  // the result node is reached
  chat.game->Step(Frames(0.875) - 1);
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  chat.game->Step();
  EXPECT_TRUE(chat.Showing(chat.view()->successPanel));
}

// A value another version wrote, or garbage: the normal 1.5 s, with one warning.
TEST(TextSpeed, AnUnknownStoredSpeedReadsAsNormal) {
  for (auto seed : std::vector<std::function<void()>>{[] { SeedSpeed(7); },
                                                     [] { engine::Settings().SetString("TextSpeed", "turbo"); }}) {
    ChatLevel chat(seed);
    chat.PlayMapLevel(Graph(kTwoDecisions));
    EXPECT_EQ(chatgame::ReadingSettings::Speed(), chatgame::TextSpeed::Normal);
    chat.StartChat();
    chat.game->Step();
    chat.game->Step(Frames(1.333) - 1);
    EXPECT_FALSE(chat.ClickableReplies());
    chat.game->Step();
    EXPECT_TRUE(chat.ClickableReplies());
    EXPECT_TRUE(chat.game->Logged("the stored TextSpeed is not one the game knows"));
  }
}

// A loop of messages without a decision (broken content) neither recurses nor floods.
TEST(TextSpeed, InstantThroughALoopOfMessagesSlowsToTheFastPace) {
  ChatLevel chat([] { SeedSpeed(int(chatgame::TextSpeed::Instant)); });
  chat.PlayMapLevel(Graph(R"({"nodes":[
    {"id":"s","bubbleType":"消息","content":"零","exit":["m1"]},
    {"id":"m1","bubbleType":"消息","content":"一","exit":["m2"]},
    {"id":"m2","bubbleType":"消息","content":"二","exit":["m1"]}]})"));
  chat.StartChat();
  size_t atOnce = chat.Cells().size();
  EXPECT_EQ(atOnce, 64u);
  chat.game->Step(Frames(1.5));
  EXPECT_EQ(chat.Cells().size(), atOnce + 2);
  EXPECT_TRUE(chat.game->Logged("messages without a decision"));
}

}  // namespace
