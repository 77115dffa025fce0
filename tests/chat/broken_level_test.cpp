// Broken level content: each case is logged with the level and the node, the chat says it
// cannot go on, nothing is recorded, and the back button leads to the map.
#include "tests/chat/chat_level_fixture.h"

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;

struct BrokenCase {
  const char* name;
  const char* graph;
  std::vector<std::string> logged;  // every piece appears in one error line
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

// The expectations are shared by every case; a case supplies just its name, the graph and the text
// to look for.
TEST_P(BrokenLevel, IsReportedWithLevelAndNodeAndLetsThePlayerLeave) {
  const BrokenCase& c = GetParam();
  ChatLevel chat;
  chat.PlayMapLevel(Graph(c.graph));
  chat.StartChat();
  // Five seconds of game time let the chat reach the faulty node before anything is checked; a
  // result panel shown by mistake would have time to appear too.
  chat.game->StepSeconds(5);

  bool found = false;
  // The pieces have to meet in a single line, since a level named in one line and a node in
  // another would not tell which node of which level is broken.
  for (auto& line : chat.game->logLines()) {
    bool all = true;
    for (auto& piece : c.logged) all = all && line.find(piece) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << "no error line with every piece";
  EXPECT_TRUE(chat.driver()->isBroken());
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  EXPECT_FALSE(chat.Showing(chat.view()->losePanel));
  EXPECT_TRUE(chat.Replies().empty());
  EXPECT_FALSE(chat.view()->isShowingTyping());
  // Progress stays at 1 both here and after leaving, so a broken level is not counted as passed.
  EXPECT_EQ(chatgame::GameManager::Instance()->CurrentProgress(), 1);
  EXPECT_NE(engine::FindGameObject("Notice"), nullptr);
  if (std::string(c.name) == "ExitNotConnected") chat.ui->Screenshot("chat_screen_broken");

  // The back button's circle is transparent, so it is tapped where it is.
  chat.ui->TapAt(chat.ui->CenterOf("BackBtn"));
  EXPECT_TRUE(chat.game->StepUntil([&] { return chat.game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 1));
  EXPECT_EQ(chatgame::GameManager::Instance()->CurrentProgress(), 1);
}

// A start node is one that no port leads to: n1 and n2 point at each other, so neither qualifies,
// and an empty list has none either. The function at the end turns each case name into part of the
// test name, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevel,
    ::testing::Values(
        BrokenCase{"NoStartNode",
                   R"({"nodes":[{"id":"n1","bubbleType":"消息","content":"在吗？","exit":["n2"]},
                                {"id":"n2","bubbleType":"消息","content":"人呢？","exit":["n1"]}]})",
                   {"Level 1001", "no start node"}},
        BrokenCase{"EmptyLevel", R"({"nodes":[]})", {"Level 1001", "no start node"}},
        BrokenCase{"ExitNotConnected",
                   R"({"nodes":[{"id":"n1","bubbleType":"消息","content":"在吗？"}]})",
                   {"Level 1001", "\"exit\" is not connected", "node n1"}},
        BrokenCase{"PortToAMissingNode",
                   R"({"nodes":[{"id":"n1","bubbleType":"消息","content":"在吗？","exit":["gone"]}]})",
                   {"Level 1001", "does not exist", "node n1"}},
        BrokenCase{"GuessWithoutChoices",
                   R"({"nodes":[{"id":"q","bubbleType":"猜图","content":"猜猜看","picOptionDatas":[]}]})",
                   {"Level 1001", "no choice", "node q"}},
        BrokenCase{"RightWrongQuestion",
                   R"({"nodes":[{"id":"q","bubbleType":"对错题","content":"对吗？"}]})",
                   {"Level 1001", "right/wrong", "node q"}},
        BrokenCase{"ResultAsStart", R"({"nodes":[{"id":"r","bubbleType":"结算","gameResult":"成功"}]})",
                   {"Level 1001", "result node is its start node", "node r"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reply ports are followed only once a reply is tapped.
TEST(BrokenLevelReply, AReplyWhosePortLeadsNowhereStopsWhenTapped) {
  ChatLevel chat;
  // Only "a" is wired. The gap behind "不去" goes unreported while the replies are shown and
  // surfaces when index 1, the second reply, is tapped.
  chat.PlayMapLevel(Graph(R"({"nodes":[
    {"id":"q","bubbleType":"带选项的消息","content":"去吗？","optA":"去","optB":"不去","a":["x"]},
    {"id":"x","bubbleType":"结算"}]})"));
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  ASSERT_TRUE(chat.TapReply(1));
  EXPECT_TRUE(chat.game->Logged("\"b\" is not connected"));
  EXPECT_TRUE(chat.driver()->isBroken());
  // The chosen reply still appears in the chat although the level stops there.
  EXPECT_EQ(chat.LastText(), "不去");
}

// A record without its result texts: the level still ends, with a default text.
TEST(BrokenLevelRecord, AMissingResultTextFallsBackToADefault) {
  ChatLevel chat;
  // No table row exists for 无名1, which is logged before the chat starts; the missing success text
  // is then reported separately and replaced by a default.
  chat.PlayFriendLevel(Graph(R"({"nodes":[
    {"id":"n1","bubbleType":"消息","content":"你好","exit":["end"]},
    {"id":"end","bubbleType":"结算","gameResult":"成功"}]})", "无名_1"), "无名1", 77);
  EXPECT_TRUE(chat.game->Logged("Table id 无名1 is null"));
  chat.StartChat();
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 3));
  // Only checked for not being empty, so the default wording can change freely.
  EXPECT_FALSE(chat.view()->successText->text().empty());
  EXPECT_TRUE(chat.game->Logged("Level 无名1: its record has no \"success\" text"));
  ASSERT_TRUE(chat.ui->Tap("SuccessPanel"));
  EXPECT_TRUE(chat.game->StepUntil([&] { return chat.game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 1));
}

TEST(BrokenLevelPicture, AMissingPictureIsLoggedWithItsNodeAndTheLevelGoesOn) {
  ChatLevel chat;
  // The prefix 图片： makes the content a picture's name. The node still follows its exit, so the run
  // goes p, n2, end and finishes with success and not as broken.
  chat.PlayMapLevel(Graph(R"({"nodes":[
    {"id":"p","bubbleType":"消息","content":"图片：不存在的照片","exit":["n2"]},
    {"id":"n2","bubbleType":"消息","content":"看到了吗？","exit":["end"]},
    {"id":"end","bubbleType":"结算","gameResult":"成功"}]})"));
  chat.StartChat();
  chat.game->Step();
  EXPECT_TRUE(chat.game->Logged("Level 1001: node p shows a picture that is missing"));
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 5));
  EXPECT_FALSE(chat.driver()->isBroken());
}

}  // namespace
