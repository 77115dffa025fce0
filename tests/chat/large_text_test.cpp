// The large text size: bubbles, names and replies 1.25 × the normal type, the reply buttons
// taller to match, and every reply of every shipped chat still fitting its button (best
// fit, nothing cut off), measured on the real reply bar; the chat still has room on a 9:16
// screen with the tallest reply group up.
#include "chat/chat_walk.h"
#include "data/reading_settings.h"
#include "tests/chat/chat_level_fixture.h"
#include "widgets/style.h"

namespace {

using chat_testing::ChatLevel;
using chatgame::BubbleType;
using chatgame::GameBtnGroupType;
using chatgame::ReadingSettings;

// Writes the size as an integer straight into the engine's settings. Both tests call it from the
// lambda they pass in for set-up, ahead of the chat they measure.
void SeedLarge() { engine::Settings().SetInt(ReadingSettings::kSizeKey, int(chatgame::TextSize::Large)); }

// A shipped level as it launches (its own graph), in the chat scene, at the large size.
void BootLarge(ChatLevel& chat) {
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Game);
  // The size is stored first, so StarGameByLevel already runs with the large setting in place.
  options.beforeBoot = [] {
    SeedLarge();
    chatgame::GameManager::Instance()->StarGameByLevel(1, false);
  };
  chat.Boot(std::move(options));
}

// Allows half a unit on each side, so rounding in the layout does not fail a check. With an outer
// xMin of 100, an inner xMin of 99.5 still passes and 99.4 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.5f;
  return inner.xMin() >= outer.xMin() - e && inner.xMax() <= outer.xMax() + e && inner.yMin() >= outer.yMin() - e &&
         inner.yMax() <= outer.yMax() + e;
}

// No level is played through here. The one booted chat view serves as a measuring bench: the
// replies of each decision node go into its reply bar in turn and are measured there without
// stepping a frame.
TEST(LargeText, EveryShippedReplyFitsItsButtonAtTheLargeSize) {
  ChatLevel chat;
  BootLarge(chat);
  chatgame::GameViewController* view = chat.view();
  ASSERT_NE(view, nullptr);
  // A copy of the list, so adding the friends' chats leaves the DataManager's own story list as it
  // was; the graphs themselves are shared.
  std::vector<std::shared_ptr<chatgame::StateGraph>> graphs = chatgame::DataManager::Instance()->levelFiles;
  for (auto& f : chatgame::DataManager::Instance()->friendDatas) graphs.insert(graphs.end(), f.levelFiles.begin(), f.levelFiles.end());
  // Best fit may shrink a label, but not below the button minimum scaled for the large size.
  const int minSize = ReadingSettings::Scaled(chatgame::style::kButtonMinSize);
  int decisions = 0, smallest = 1000;
  for (auto& graph : graphs) {
    ASSERT_TRUE(graph);
    for (chatgame::StateNode* node : graph->stateNodes()) {
      int offered = chatgame::OfferedChoices(*node);
      if (offered == 0) continue;
      std::vector<std::string> labels;
      GameBtnGroupType type = GameBtnGroupType::Default;
      // The labels live in two places: an option message holds optA and, when two are offered,
      // optB, while the other deciding nodes keep theirs in picOptionDatas. The group follows the
      // count: two replies use Row, four choices use Matrix, and the rest use Default.
      if (node->bubbleType == BubbleType::带选项的消息) {
        labels.push_back(node->optA);
        if (offered == 2) labels.push_back(node->optB);
        type = offered == 2 ? GameBtnGroupType::Row : GameBtnGroupType::Default;
      } else {
        for (int i = 0; i < offered; ++i) labels.push_back(node->picOptionDatas[size_t(i)].desc);
        type = offered == 4 ? GameBtnGroupType::Matrix : GameBtnGroupType::Default;
      }
      view->SetBtnText(type, labels);
      // No frame runs between two decisions, so the layout is forced here; without it the bounds
      // and fitted sizes below could still belong to the previous labels.
      engine::ui::UpdateLayout(view->m_Bottom->gameObject());
      ++decisions;
      engine::GameObject* group = view->activeBtnGroup();
      ASSERT_NE(group, nullptr);
      for (size_t i = 0; i < labels.size(); ++i) {
        engine::GameObject* button = group->children()[i].get();
        auto* label = button->GetComponentInChildren<engine::Text>(true);
        std::string where = graph->name() + " " + node->id() + " \"" + labels[i] + "\"";
        EXPECT_EQ(label->text(), labels[i]) << where;
        EXPECT_TRUE(label->fitsRect()) << where << " is cut off";
        EXPECT_GE(label->resolvedFontSize(), minSize) << where;
        EXPECT_LE(label->lineCount(), 2) << where;
        auto* buttonRect = static_cast<engine::RectTransform*>(button->transform());
        EXPECT_TRUE(Inside(label->rectTransform()->worldBounds(), buttonRect->worldBounds())) << where;
        smallest = std::min(smallest, label->resolvedFontSize());
      }
    }
  }
  // A loop over no graphs would pass the checks above, so this count proves that the content was
  // there.
  EXPECT_GT(decisions, 100) << "the shipped chats were not all read";
  std::cout << "large text: " << decisions << " decisions measured, smallest reply size " << smallest << "\n";
}

// Two messages run into a question, so three bubbles stand on screen when its two replies appear.
// Both replies lead to the result node.
constexpr const char* kLongChat = R"({"nodes":[
  {"id":"m1","bubbleType":"消息","content":"刚才在地铁上，看见一个人抱着一大盆绿萝，特别像你。","exit":["m2"]},
  {"id":"m2","bubbleType":"消息","content":"你还在养那盆绿萝吗？","exit":["q"]},
  {"id":"q","bubbleType":"带选项的消息","content":"周末一起去花市看看？","optA":"好呀，顺便帮我挑个新花盆","optB":"这周要加班，下次吧","a":["end"],"b":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功"}]})";

TEST(LargeText, BubblesNamesAndRepliesAreAQuarterLargerAndTheChatStillHasRoom) {
  ChatLevel chat([] {
    SeedLarge();
    engine::Settings().SetInt("TextSpeed", int(chatgame::TextSpeed::Instant));
    engine::Settings().SetInt("CurrentProgress", 2);  // no first-level hint over the replies
  });
  chat.PlayMapLevel(chat_testing::Graph(kLongChat), 2);
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  chat.game->StepSeconds(0.8);
  auto cells = chat.Cells();
  ASSERT_EQ(cells.size(), 3u);
  // At 1.25 times, 55 answers to a normal size of 44 and 40 to one of 32.
  EXPECT_EQ(cells[0]->text->fontSize(), 55);
  EXPECT_EQ(cells[0]->nameText->fontSize(), 40);
  EXPECT_GE(chat.view()->activeBtnGroup()->children()[0]->GetComponentInChildren<engine::Text>()->resolvedFontSize(), 69);
  chat.ui->Screenshot("chat_large_text");

  // The tallest group (three guesses) up: the chat keeps over half the screen.
  chat.view()->SetBtnText(GameBtnGroupType::Default, {"一束向日葵", "一杯热奶茶", "一箱苹果"});
  chat.view()->ShowBtns(false);
  chat.game->StepSeconds(0.6);
  // The list height is in the rect's own units, as kCanvasHeight is; the bar and the screen below
  // are compared through world bounds, which puts both in one space.
  float list = chat.view()->scrollRect->rectTransform()->rect().height;
  EXPECT_GT(list, 0.5f * chatgame::style::kCanvasHeight);
  engine::Rect bar = chat.view()->m_Bottom->worldBounds();
  engine::Rect screen = static_cast<engine::RectTransform*>(chat.view()->transform())->worldBounds();
  EXPECT_TRUE(Inside(bar, screen));
  chat.ui->Screenshot("chat_large_text_guesses");
}

}  // namespace
