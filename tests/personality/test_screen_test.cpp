// The test screen played through the real input: the introduction stays until tapped,
// one question at a time with its answers 1.5 s later, the conclusion page, and where its
// continue leads; a broken file stops the test with a notice and a way back.
#include "tests/personality/personality_fixture.h"

#include "base/view_manager.h"
#include "personality/test_list_view_controller.h"
#include "results/win_view_controller.h"

#include <fstream>
#include <sstream>

namespace personality_test {
namespace {

using chatgame::SceneType;

std::string Analytics(const testing_support::GameHarness& game) {
  std::ifstream in(game.dataDir() / "analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(PersonalityTest, OneQuestionAtATimeThenTheConclusionAndTheWinScreenOnAFirstPlay) {
  PlayTestFile(FixtureTest().dump());
  // The introduction: the test's own name and text from the table, until the player taps it.
  EXPECT_EQ(ui->TextOf("UICanvas/TestView/TestIntroView/Card/IntroText"), "你的恋爱性格是哪种小动物？");
  game->StepSeconds(5);
  EXPECT_TRUE(ui->IsVisible("TestIntroView"));
  EXPECT_TRUE(Questions().empty());

  CloseIntro();
  EXPECT_NE(Analytics(*game).find(R"({"call":"eventMap","args":["lovetest","{\"play\":\"test1\"}"]})"), std::string::npos);
  EXPECT_FALSE(game->Logged("#W# Start level"));  // a test is no level
  EXPECT_EQ(Question(), "周末想做什么？");
  EXPECT_EQ(Questions()[0]->nameText->text(), "第 1 题");

  // The answers: not before 1.5 s, then normalised, four in the stacked group.
  game->StepSeconds(1.4);
  EXPECT_FALSE(view()->activeBtnGroup()->transform()->GetChild(0)->GetComponent<engine::Button>()->IsInteractable());
  game->StepSeconds(0.7);
  EXPECT_EQ(Answers(), (std::vector<std::string>{"好的，走吧？", "在家．", "都行", "再说吧"}));
  ui->Screenshot("test_question");

  Answer(0);
  EXPECT_EQ(Question(), "和谁一起？");  // the first question is gone: one bubble on screen
  EXPECT_EQ(Questions()[0]->nameText->text(), "第 2 题");
  Answer(1);
  EXPECT_EQ(driver()->answerPath(), "A:1;B:2;");
  ASSERT_TRUE(Showing(view()->gameOverPanel));
  EXPECT_EQ(view()->gameOverTitle->text(), "黏人小猫");
  EXPECT_EQ(view()->gameOverText->text(), "你很黏人，也很可爱．");
  game->StepSeconds(0.5);
  ui->Screenshot("test_conclusion");

  ASSERT_TRUE(ui->Tap("UICanvas/TestView/GameOverPanel/ContinueBtn"));
  game->Step(2);
  auto* win = chatgame::ViewManager::GetViewController<chatgame::WinViewController>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->gameObject()->activeInHierarchy());
  EXPECT_FALSE(chatgame::GameManager::Instance()->levelOutcome.gameSuccessData);  // nothing earned
}

TEST_F(PersonalityTest, AReplayEndsBackOnTheMapWithTheTestListReopened) {
  PlayTestFile(FixtureTest().dump(), /*firstTime=*/false);
  CloseIntro();
  Answer(2);  // "都行" ends the test at once: the path is one answer
  EXPECT_EQ(driver()->answerPath(), "C:3;");
  ASSERT_TRUE(Showing(view()->gameOverPanel));
  EXPECT_EQ(view()->gameOverTitle->text(), "热情小狗");
  ASSERT_TRUE(ui->Tap("UICanvas/TestView/GameOverPanel/ContinueBtn"));
  ASSERT_TRUE(InScene(SceneType::Main));
  game->StepSeconds(0.5);
  EXPECT_TRUE(ui->IsVisible("TestListView"));
  EXPECT_FALSE(game->IsActive("UICanvas/MainView"));
}

TEST_F(PersonalityTest, ABrokenFileStopsTheTestWithANoticeAndAWayBack) {
  struct Case {
    const char* fault;
    std::function<std::string()> file;
    int answer;  // answer A of question 1 first (-1: the fault shows at the start)
    const char* logged;
  };
  auto edited = [](std::function<void(json&)> change) {
    return [change] {
      json file = FixtureTest();
      change(file);
      return file.dump();
    };
  };
  Case cases[] = {
      {"no questions", edited([](json& f) { f["questions"] = json::array(); }), -1, "it has no questions"},
      {"a qid naming no question", edited([](json& f) { f["questions"][0]["options"][0]["qid"] = "9"; }), 0,
       "option A leads to question \"9\", which does not exist"},
      {"a path with no result", edited([](json& f) { f["results"].erase(4); }), 2, "no result has the key"},
      {"a missing conclusion", edited([](json& f) { f["conclusions"].erase("dog"); }), 2,
       "its result names conclusion \"dog\", which does not exist"},
      {"five options", edited([](json& f) { f["questions"][0]["options"].push_back(f["questions"][0]["options"][0]); }), -1,
       "question 1 has 5 options"},
      {"not a test file", [] { return std::string("[1, 2"); }, -1, "its file is missing or is not a test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    PlayTestFile(c.file());
    CloseIntro();
    if (c.answer >= 0) Answer(c.answer);
    ASSERT_TRUE(game->StepUntil([&] { return Answers() == std::vector<std::string>{"返回测试列表"}; }, 3));
    EXPECT_TRUE(driver()->isStopped());
    EXPECT_TRUE(game->Logged(c.logged));
    EXPECT_FALSE(Showing(view()->gameOverPanel));
    ASSERT_TRUE(ui->Tap("UICanvas/TestView/Bottom/ReplyDefault/DefaultBtnA"));
    EXPECT_TRUE(InScene(SceneType::Main));
  }
  // A test file that is not there at all is the same.
  PlayTestFile("", true, /*loaded=*/false);
  CloseIntro();
  EXPECT_TRUE(game->StepUntil([&] { return Answers() == std::vector<std::string>{"返回测试列表"}; }, 3));
}

}  // namespace
}  // namespace personality_test
