// The personality-test driver: loads one test's file, asks its questions one at a time on
// the test screen along the options the player picks, records the answer path, and shows
// the conclusion its digest leads to. A kind of Game, so the screen starts it like a level
// and the driver's teardown runs with the scene; none of the level-graph walk is used, and
// a test reports no level start and records no level.
//
// A file that breaks the test's rules (no question, a qid naming nothing, a path without a
// result, a result without a conclusion, more options than the four buttons) stops the test
// where it breaks, with a notice and a button back; the log names the test, file and path.
#pragma once

#include "chat/game.h"
#include "data/game_test.h"
#include "data/text_asset.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

class TestViewController;

class Test : public Game {
 public:
  // Before the test scene loads (GameManager::PlayTest, through GameManagerLinks): logs
  // "Test:  Load file " + id, loads "TestDatas/" + id and keeps it with the flag.
  static void LoadDataFileByID(const std::string& id, bool isFirstTimePlay);
  // The same with a file already read: `file.name` is "TestDatas/" + the test id (tests
  // give fixtures this way).
  static void UseDataFile(TextAsset file, bool isFirstTimePlay);
  // Whether the test was unlocked just now: its result page leads to the win screen.
  static bool IsFirstTimePlay();

  GameViewController* m_ViewController() override;
  // Loading: the file's records, the introduction and the title.
  void Awake() override;
  // The scene start of a test: nothing to report, nothing earned yet.
  void Start() override;
  // Called by the test screen when the player taps the introduction away.
  void StartGame() override;

  // ---- for tests and the demo bot ----
  const std::string& testId() const;
  const std::string& answerPath() const { return m_Result; }
  bool isStopped() const { return m_Stopped; }

 private:
  void ShowQuestion(const GameTest::Question& question);
  void OnClickBtn(const GameTest::Option& option);
  void HandleResult(std::string result);
  const GameTest::Question* GetQuestionByID(std::string_view id) const;
  void StopBrokenTest(std::string_view problem);

  static TextAsset& m_DataFile();
  static bool m_IsFirstTimePlay;

  engine::Ref<TestViewController> m_View;
  std::map<std::string, GameTest::Conclusion> m_ConclusionDatas;
  std::vector<GameTest::Question> m_Questions;
  std::vector<GameTest::ResultData> m_ResultDatas;
  std::string m_Result;
  std::string m_FileLabel;
  bool m_Loaded = false;   // the file parsed as a test
  bool m_Stopped = false;  // broken content ended the test
  int m_Asked = 0;         // questions shown; a stale button press is ignored
};

}  // namespace chatgame
