// The level driver on the frame clock: when bubbles, buttons and result panels come,
// which reply layout a question gets, where replies and guesses lead, what a win records.
#include "base/utils.h"
#include "engine/core/engine.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "tests/chat/chat_level_fixture.h"
#include "widgets/sounds.h"

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;
using chatgame::GameBtnGroupType;
using chatgame::GameManager;

// A successful chat shared by several tests. The first bubble comes at once, the second 1.5 s
// later together with the result node, and the panel 1.75 s after that, so the whole run takes
// about 3.25 s. The waits of 2, 4 and 6 s below are chosen against these marks.
constexpr const char* kTwoMessages = R"({"nodes":[
  {"id":"n1","bubbleType":"消息","content":"在吗？","exit":["n2"]},
  {"id":"n2","bubbleType":"消息","content":"周末一起去看樱花吧","exit":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功","winningWord":"约好了！"}]})";

// Turns seconds into the nearest whole number of fixed frames. The 0.5 is there because the cast
// to int truncates: at 60 frames a second, 1.333 s is 79.98 frames, which gives 80 rather than 79.
int Frames(double seconds) { return int(seconds / engine::Engine::Instance().config().fixedFrameSeconds + 0.5); }

// Each delay is pinned to its exact frame: step to one frame before it is due, check that nothing
// has happened, then step once more.
TEST(ChatDriver, MessagesComeOneAndAHalfSecondsApartAndTheResultOneSeventyFiveAfterTheLast) {
  ChatLevel chat;
  chat.PlayMapLevel(Graph(kTwoMessages));
  EXPECT_TRUE(chat.game->Logged("#W# Start level: 1"));
  chat.StartChat();

  chat.game->Step();  // the start node is shown at once
  ASSERT_EQ(chat.Cells().size(), 1u);
  EXPECT_EQ(chat.LastText(), "在吗？");
  EXPECT_TRUE(chat.view()->isShowingTyping());  // the next NPC message is being typed
  // A match at position 0 makes this a prefix test, so the title passes with however many typing
  // dots it carries at that moment.
  EXPECT_EQ(chat.view()->titleText->text().rfind("输入中", 0), 0u);

  chat.game->Step(Frames(1.5) - 1);
  EXPECT_EQ(chat.Cells().size(), 1u);
  chat.game->Step();
  ASSERT_EQ(chat.Cells().size(), 2u);
  // Nothing more is being typed, since the node after this message is the result, so the title is
  // the speaker's name again.
  EXPECT_EQ(chat.view()->titleText->text(), "陆川");
  // The win is stored the moment the result node is reached, before its panel shows.
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 2);
  EXPECT_TRUE(chat.game->Logged("#W# Finish level: 1"));

  // The 1.75 s are counted from the frame that showed the last message, because the result node
  // was reached in that same frame.
  chat.game->Step(Frames(1.75) - 1);
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  chat.game->Step();
  ASSERT_TRUE(chat.Showing(chat.view()->successPanel));
  EXPECT_EQ(chat.view()->successText->text(), "约好了！");
  // Stored progress is already 2 here, yet level 1 still counts as the newest. The flag has to
  // reflect the standing before the win, as the panel's next step depends on it.
  EXPECT_TRUE(chat.view()->isPlayingLastLevel);
}

// One question node with the button layout and the labels it must produce.
struct GroupCase {
  const char* name;
  const char* node;  // the start node, a question
  GameBtnGroupType group;
  // The labels in button order. The list may be shorter than the node's options, as in the case
  // with five pictures.
  std::vector<std::string> replies;
};

class ReplyGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ReplyGroups, AQuestionOffersItsChoicesInTheLayoutForTheirCount) {
  const GroupCase& c = GetParam();
  ChatLevel chat;
  // The node under test comes first and so starts the chat. The added result node "x" gives the
  // text replies' ports somewhere to lead; the picture cases have no ports at all.
  chat.PlayMapLevel(Graph(std::string(R"({"nodes":[)") + c.node + R"(,{"id":"x","bubbleType":"结算"}]})"));
  chat.StartChat();
  chat.game->Step();
  ASSERT_EQ(chat.Cells().size(), 1u);
  EXPECT_FALSE(chat.ClickableReplies());
  // The buttons come 1.333 s after the bubble.
  chat.game->Step(Frames(1.333) - 1);
  EXPECT_FALSE(chat.ClickableReplies());
  chat.game->Step();
  EXPECT_TRUE(chat.ClickableReplies());

  // The layout is looked up by its type, so the order of the groups doesn't matter. The loop has
  // to go by reference: the address kept here must be that of the view's own element, not of a
  // copy that is gone after the loop.
  const chatgame::BtnGroupData* expected = nullptr;
  for (auto& g : chat.view()->btnGroupDatas)
    if (g.type == c.group) expected = &g;
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(chat.view()->activeBtnGroup(), expected->groupObject.get());
  // Checks the groups that must be hidden as well as the one that must show, so a group left over
  // from another layout would be caught.
  for (auto& g : chat.view()->btnGroupDatas)
    EXPECT_EQ(g.groupObject->activeSelf(), g.type == c.group) << int(g.type);
  EXPECT_EQ(chat.Replies(), c.replies);
}

// One and three choices share the Default layout, two use Row and four use Matrix. Five pictures
// are not cut to a grid of four: the first three are offered in the Default layout. The names
// become part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ByChoiceCount, ReplyGroups,
    ::testing::Values(
        GroupCase{"OneReply", R"({"id":"q","bubbleType":"带选项的消息","content":"晚安","optA":"晚安～","a":["x"]})",
                  GameBtnGroupType::Default, {"晚安～"}},
        GroupCase{"TwoReplies",
                  R"({"id":"q","bubbleType":"带选项的消息","content":"喝咖啡吗？","optA":"好呀","optB":"不了","a":["x"],"b":["x"]})",
                  GameBtnGroupType::Row, {"好呀", "不了"}},
        GroupCase{"ThreePictures",
                  R"({"id":"q","bubbleType":"猜图","content":"猜猜是什么？","picOptionDatas":[{"desc":"猫"},{"desc":"狗","isRight":true},{"desc":"鸟"}]})",
                  GameBtnGroupType::Default, {"猫", "狗", "鸟"}},
        GroupCase{"FourPictures",
                  R"({"id":"q","bubbleType":"猜图","content":"猜猜是什么？","picOptionDatas":[{"desc":"猫"},{"desc":"狗","isRight":true},{"desc":"鸟"},{"desc":"鱼"}]})",
                  GameBtnGroupType::Matrix, {"猫", "狗", "鸟", "鱼"}},
        GroupCase{"FivePicturesOfferThree",
                  R"({"id":"q","bubbleType":"猜图","content":"猜猜是什么？","picOptionDatas":[{"desc":"猫"},{"desc":"狗","isRight":true},{"desc":"鸟"},{"desc":"鱼"},{"desc":"兔"}]})",
                  GameBtnGroupType::Default, {"猫", "狗", "鸟"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reply A and B: the player's bubble at once, the node behind the port 1.5 s later.
TEST(ChatDriver, EachReplyIsSentAsThePlayersBubbleAndFollowsItsPort) {
  // Both follow-up nodes are questions whose only port leads back to themselves, so the chat stops
  // at the next question and no result panel can get in the way.
  const char* graph = R"({"nodes":[
    {"id":"q","bubbleType":"带选项的消息","content":"喝咖啡吗？","optA":"好呀","optB":"不了","a":["ya"],"b":["nb"]},
    {"id":"ya","bubbleType":"带选项的消息","content":"那周六见","optA":"嗯！","a":["ya"]},
    {"id":"nb","bubbleType":"带选项的消息","content":"好吧……","optA":"抱歉","a":["nb"]}]})";
  // Each pass plays a new level, as a question can be answered only one way per run: index 0 takes
  // port "a" to "ya", index 1 takes port "b" to "nb".
  for (auto [index, sent, next] : {std::tuple{0, "好呀", "那周六见"}, std::tuple{1, "不了", "好吧……"}}) {
    ChatLevel chat;
    chat.PlayMapLevel(Graph(graph));
    chat.StartChat();
    ASSERT_TRUE(chat.WaitForReplies());
    ASSERT_TRUE(chat.TapReply(index));
    // The question and the reply, already in the frame of the tap; the node behind the port has
    // not been shown yet.
    ASSERT_EQ(chat.Cells().size(), 2u);
    EXPECT_EQ(chat.LastText(), sent);
    EXPECT_TRUE(chat.Replies().empty());  // the buttons went away
    chat.game->StepSeconds(1.5);
    EXPECT_EQ(chat.LastText(), next);
  }
}

// Both answers lead through their own message to the same result node, which is marked as a
// success. A loss here can therefore come only from the guess, not from the node.
constexpr const char* kGuess = R"({"nodes":[
  {"id":"q","bubbleType":"猜图","content":"我带了什么？","picOptionDatas":[{"desc":"伞","isRight":true},{"desc":"花"},{"desc":"书"}],
   "right":["ok"],"wrong":["sorry"]},
  {"id":"ok","bubbleType":"消息","content":"对啦","exit":["win"]},
  {"id":"sorry","bubbleType":"消息","content":"不对哦","exit":["win"]},
  {"id":"win","bubbleType":"结算","gameResult":"成功","winningWord":"雨停了","losingWord":"猜错了，下次细心点"}]})";

// Traced: button 1 is "花", which is not the right one, so the "wrong" port leads to "sorry" and on
// to "win". The wrong answer overrides that node's success and picks its losing word.
TEST(ChatDriver, AWrongGuessFailsTheLevelWithTheResultNodesLosingWord) {
  ChatLevel chat;
  chat.PlayMapLevel(Graph(kGuess));
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  ASSERT_TRUE(chat.TapReply(1));
  EXPECT_EQ(chat.LastText(), "花");
  EXPECT_TRUE(chat.driver()->wrongAnswer());
  // The reply takes 1.5 s to be answered and the panel another 1.75 s, so it is due after about
  // 3.25 s, well within the 5 s limit.
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->losePanel); }, 5));
  EXPECT_EQ(chat.view()->loseText->text(), "猜错了，下次细心点");
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 1);  // nothing won
  EXPECT_TRUE(chat.game->Logged("failLevel"));
  // The newest level leads to the lose screen.
  ASSERT_TRUE(chat.ui->Tap("LosePanel"));
  auto* lose = chatgame::ViewManager::GetViewController<chatgame::LoseViewController>();
  ASSERT_NE(lose, nullptr);
  EXPECT_TRUE(lose->gameObject()->activeInHierarchy());
}

// A guess whose port leads nowhere ends the level at once, with the level record's text.
TEST(ChatDriver, AnUnconnectedGuessPortEndsTheLevelAtOnceWithTheRecordsText) {
  // The question has neither a "right" nor a "wrong" port, and the graph has no result node that
  // could supply any words.
  const char* graph = R"({"nodes":[
    {"id":"q","bubbleType":"猜图","content":"我带了什么？","picOptionDatas":[{"desc":"伞","isRight":true},{"desc":"花"},{"desc":"书"}]}]})";
  // Index 2 is a wrong picture and index 0 the right one, so both outcomes are covered without a
  // port.
  for (auto [index, lost] : {std::pair{2, true}, std::pair{0, false}}) {
    ChatLevel chat;
    chat.PlayMapLevel(Graph(graph));
    chat.StartChat();
    ASSERT_TRUE(chat.WaitForReplies());
    ASSERT_TRUE(chat.TapReply(index));
    // A single frame is enough: neither the 1.5 s before a next node nor the 1.75 s before a
    // result panel applies here.
    chat.game->Step();
    const auto& panel = lost ? chat.view()->losePanel : chat.view()->successPanel;
    ASSERT_TRUE(chat.Showing(panel)) << index;
    if (lost) EXPECT_EQ(chat.view()->loseText->text(), "对话有点冷场……再试一次吧。");
    else EXPECT_EQ(chat.view()->successText->text(), "你们重新加上了好友，约好改天见面！");
  }
}

TEST(ChatDriver, AReplayedLevelEarnsNothingAndLeadsBackToTheMap) {
  // With progress 3, level 1 is one the player has long passed. Its win panel still comes, but
  // progress must neither rise nor fall back to 2.
  ChatLevel chat([] { engine::Settings().SetInt("CurrentProgress", 3); });
  chat.PlayMapLevel(Graph(kTwoMessages));
  chat.StartChat();
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 6));
  EXPECT_FALSE(chat.view()->isPlayingLastLevel);
  EXPECT_FALSE(chat.driver()->gameSuccessData.has_value());
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 3);
  EXPECT_TRUE(chatgame::Utils::GetList<int>("Wallpapers") == std::vector<int>{0});
  ASSERT_TRUE(chat.ui->Tap("SuccessPanel"));
  // The scene does not have to change in the frame of the tap, so it is polled for up to 2 s.
  EXPECT_TRUE(chat.game->StepUntil([&] { return chat.game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 2));
}

TEST(ChatDriver, WinningTheNewestLevelRecordsWhatItEarned) {
  ChatLevel chat;
  chat.PlayMapLevel(Graph(kTwoMessages));
  chat.StartChat();
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 6));
  EXPECT_TRUE(chat.view()->isPlayingLastLevel);
  // Level 1 is the first of wallpaper 1's two levels.
  ASSERT_TRUE(chat.driver()->gameSuccessData.has_value());
  EXPECT_EQ(chat.driver()->gameSuccessData->unlockingItemType, chatgame::UnlockingItemType::Wallpaper);
  EXPECT_EQ(chat.driver()->gameSuccessData->ID, 1);
  // One of the two levels is done, 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(chat.driver()->gameSuccessData->progress, 0.5f);
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 2);
  // The newest level leads to the win screen, over the chat.
  ASSERT_TRUE(chat.ui->Tap("SuccessPanel"));
  auto* win = chatgame::ViewManager::GetViewController<chatgame::WinViewController>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->gameObject()->activeInHierarchy());
  // The win screen is a view opened within the chat's scene, so the scene index must not change,
  // unlike after a replayed level.
  EXPECT_EQ(chat.game->activeSceneIndex(), int(chatgame::SceneType::Game));
  // It shows what the level earned, from the outcome the win rules left with GameManager.
  chat.game->Step();
  ASSERT_TRUE(win->gameSuccessData().has_value());
  EXPECT_EQ(win->gameSuccessData()->unlockingItemType, chatgame::UnlockingItemType::Wallpaper);
  EXPECT_EQ(win->gameSuccessData()->ID, 1);
}

TEST(ChatDriver, WinningAFriendChatRaisesThatFriendsProgressByOne) {
  ChatLevel chat;
  // Friend 1 is set to progress 0 beforehand, so the 1 read after the win is exactly one step.
  chat.PlayFriendLevel(Graph(kTwoMessages, "阿杰_1"), "阿杰1", 1,
                       [] { chatgame::DataManager::Instance()->SetFriendProgress(1, 0); });
  EXPECT_TRUE(chat.game->Logged("#W# Start level: 10010"));
  chat.StartChat();
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->successPanel); }, 6));
  EXPECT_EQ(chatgame::DataManager::Instance()->GetFriendProgress(1), 1);
  // Map progress is counted apart from friend progress: a friend's chat must leave it at 1 and
  // earn no wallpaper progress.
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 1);
  EXPECT_FALSE(chat.view()->isPlayingLastLevel);
  EXPECT_FALSE(chat.driver()->gameSuccessData.has_value());
}

// A node without text adds no bubble and no sound, but its kind still acts.
TEST(ChatDriver, ANodeWithoutTextAddsNoBubbleButStillMovesOnOrAsks) {
  std::vector<std::string> sounds;
  // The callback writes to a local vector by reference, so it is unsubscribed at the end of the
  // test, before the vector goes away.
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& s) { sounds.push_back(s); });
  ChatLevel chat;
  chat.PlayMapLevel(Graph(R"({"nodes":[
    {"id":"n1","bubbleType":"消息","content":"","exit":["q"]},
    {"id":"q","bubbleType":"带选项的消息","content":"","optA":"嗯","a":["q"]}]})"));
  chat.StartChat();
  // Drops whatever was requested while the level opened, so only sounds from the nodes themselves
  // are looked at.
  sounds.clear();
  // Even with the full delays for a message and for the buttons, 1.5 + 1.333 = 2.833 s, the
  // replies come within 3 s.
  ASSERT_TRUE(chat.WaitForReplies(3));
  EXPECT_TRUE(chat.Cells().empty());
  EXPECT_EQ(chat.Replies(), std::vector<std::string>{"嗯"});
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "收信息") == sounds.end());
  chatgame::sounds::requested().Unsubscribe(listener);
}

// Skip wins the level once and leaves; after a win it only leaves.
TEST(ChatDriver, SkipRecordsOneWinAndGoesBackToTheMap) {
  for (bool afterWin : {false, true}) {
    ChatLevel chat;
    chat.PlayMapLevel(Graph(kTwoMessages));
    chat.StartChat();
    // Two seconds fall between the stored win at 1.5 s and the panel at about 3.25 s, so Skip
    // meets a level that is already won but still on screen.
    if (afterWin) chat.game->StepSeconds(2);
    chat.driver()->Skip();
    // Progress is 2 in both passes: Skip records the win itself in the first, and in the second
    // must not raise it to 3.
    EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 2) << afterWin;
    EXPECT_TRUE(chat.game->StepUntil([&] { return chat.game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 2));
    // Checked again once the map is up, so that a win recorded late, while leaving, would show.
    EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 2) << afterWin;
  }
}

// A destroyed driver (the remote halt) stops the level: its pending steps never run.
TEST(ChatDriver, ADestroyedDriverStopsTheLevelAndItsSounds) {
  std::vector<std::string> sounds;
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& s) { sounds.push_back(s); });
  ChatLevel chat;
  chat.PlayMapLevel(Graph(kTwoMessages));
  chat.StartChat();
  chat.game->Step();
  // At this point the first bubble is up and the second message is still pending, so there is a
  // step left to cancel.
  engine::Destroy(chat.driver()->gameObject());
  chat.game->Step();
  EXPECT_EQ(sounds.back(), "");  // the effects were stopped
  // The rest of the chat would need about 3.25 s. After 4 s the second bubble, the stored win and
  // the panel would all have come if any pending step had survived.
  chat.game->StepSeconds(4);
  EXPECT_EQ(chat.Cells().size(), 1u);
  EXPECT_FALSE(chat.Showing(chat.view()->successPanel));
  EXPECT_EQ(GameManager::Instance()->CurrentProgress(), 1);
  chatgame::sounds::requested().Unsubscribe(listener);
}

}  // namespace
