// The typewriter widgets on the frame clock: one character every 4 frames, 1.5 s between
// dialogue lines, taps that complete a line or skip the pause.
#include "chat/dialog_view.h"
#include "chat/typing_text.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class TypingWidgets : public testing_support::UiFixture {
 protected:
  RectTransform* Node(const char* name) {
    RectTransform* rt = ui::CreateUIObject(name, canvas);
    testing_support::Place(rt, {40, 800, 1000, 200});
    return rt;
  }
};

TEST_F(TypingWidgets, TypingTextTypesItsOwnTextWhenFirstShown) {
  RectTransform* rt = Node("Typing");
  auto* label = rt->gameObject()->AddComponent<chatgame::TypingText>();
  label->engine::Text::SetText("你好呀");
  int completions = 0;
  label->onComplete = [&] { ++completions; };
  Step();  // Start: the text is remembered and typing begins
  EXPECT_EQ(label->textCache(), "你好呀");
  EXPECT_EQ(label->text(), "你");
  Step(4);
  EXPECT_EQ(label->text(), "你好");
  Step(4);
  EXPECT_EQ(label->text(), "你好呀");
  EXPECT_EQ(completions, 0);
  Step(4);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(label->isTyping());
}

TEST_F(TypingWidgets, SetTextWhileTypingRestartsWithoutTheOldCompletion) {
  RectTransform* rt = Node("Typing");
  auto* label = rt->gameObject()->AddComponent<chatgame::TypingText>();
  label->engine::Text::SetText("一二三四五六");
  std::vector<std::string> completed;
  label->onComplete = [&] { completed.push_back(label->text()); };
  Step(6);
  EXPECT_EQ(label->text(), "一二");
  label->SetText("好");
  EXPECT_EQ(label->text(), "好");  // restarted from empty, first character at once
  Step(40);
  EXPECT_EQ(completed, std::vector<std::string>{"好"});
}

class Dialog : public TypingWidgets {
 protected:
  void SetUp() override {
    TypingWidgets::SetUp();
    RectTransform* rt = Node("Dialog");
    label = rt->gameObject()->AddComponent<Text>();
    dialog = rt->gameObject()->AddComponent<chatgame::DialogView>();
    dialog->text = label;
    dialog->onComplete = [this] { ++completions; };
  }
  Text* label = nullptr;
  chatgame::DialogView* dialog = nullptr;
  int completions = 0;
};

TEST_F(Dialog, InitSplitsTheWordsIntoLinesKeepingEmptyOnes) {
  dialog->words = "早上好\n\n今天去哪儿？\r\n公园";
  dialog->Init();
  EXPECT_EQ(dialog->lines(), (std::vector<std::string>{"早上好", "", "今天去哪儿？", "公园"}));
}

TEST_F(Dialog, ThreeLinesWithoutTapsCompleteOnce15SecondsAfterTheLast) {
  dialog->SetLines({"早", "你好", "再见"});
  dialog->Play();
  // Line lengths 1, 2, 2: each typed in 4 frames a character, then 90 frames of pause.
  int typed = 4 * 1 + 90 + 4 * 2 + 90 + 4 * 2;
  Step(typed);
  EXPECT_EQ(label->text(), "再见");
  EXPECT_EQ(dialog->currentLineIdx(), 2);
  EXPECT_EQ(completions, 0);
  Step(89);
  EXPECT_EQ(completions, 0);
  Step(2);
  EXPECT_EQ(completions, 1);
  Step(300);
  EXPECT_EQ(completions, 1);
}

TEST_F(Dialog, TwoQuickTapsCompleteTheLineThenMoveOn) {
  dialog->SetLines({"今天天气真好", "我们去公园吧"});
  dialog->Play();
  Step(2);
  ASSERT_TRUE(dialog->isTyping());
  dialog->OnClick();  // the whole line at once; the pause still follows
  EXPECT_EQ(label->text(), "今天天气真好");
  EXPECT_FALSE(dialog->isTyping());
  dialog->OnClick();  // skips the pause
  EXPECT_EQ(dialog->currentLineIdx(), 1);
  EXPECT_EQ(label->text(), "我");
  Step(24 + 90 + 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(Dialog, AnEmptyDialogueCompletesAtOnce) {
  dialog->SetLines({});
  dialog->Play();
  EXPECT_EQ(completions, 1);
}

}  // namespace
