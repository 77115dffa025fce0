/*
 * Plays one personality test from its data file to a conclusion. The static loaders must run
 * first: they keep the file, id and first-play flag in static storage, where a new Test finds them
 * in Awake. StartGame shows the first question; a tap goes through OnClickBtn, which adds a step
 * to m_Result and shows the question the option names, until an option names the end and
 * HandleResult looks up the conclusion. m_Asked ties buttons and timers to their question, and
 * StopBrokenTest ends the run when a step finds bad data.
 */
#include "personality/test.h"

#include "data/content_json.h"
#include "data/content_tables.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/test_file.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "personality/test_text.h"
#include "personality/test_view_controller.h"
#include "sdk/pelagor_analytics.h"

#include <fmt/format.h>

namespace chatgame {

namespace {

constexpr const char* kFolder = "TestDatas/";
constexpr float kAnswerDelay = 1.5f;
constexpr const char* kBrokenNotice = "这个测试暂时无法继续，请返回测试列表";

// A function-local static is built on first use and outlives each Test object, so an id set before
// the scene loads is still there in Awake.
std::string& loadedId() {
  static std::string id;
  return id;
}

}  // namespace

bool Test::m_IsFirstTimePlay = false;

TextAsset& Test::m_DataFile() {
  static TextAsset file;
  return file;
}

void Test::LoadDataFileByID(const std::string& id, bool isFirstTimePlay) {
  engine::log::Info("Test:  Load file " + id);
  // The id comes from the test table; the asset layer keeps any path inside Resources.
  UseDataFile(ReadTextAsset(kFolder + id, LogContentIssue), isFirstTimePlay);
}

void Test::UseDataFile(TextAsset file, bool isFirstTimePlay) {
  // This is a view into file.name, so the id has to be copied out before the file is moved away. A
  // name of "TestDatas/abc" gives the id "abc".
  std::string_view name = file.name;
  if (name.starts_with(kFolder)) name.remove_prefix(std::string_view(kFolder).size());
  loadedId() = std::string(name);
  m_IsFirstTimePlay = isFirstTimePlay;
  m_DataFile() = std::move(file);
}

bool Test::IsFirstTimePlay() { return m_IsFirstTimePlay; }

const std::string& Test::testId() const { return loadedId(); }

// Looks the screen up on first use and keeps it. The search asks for a TestViewController, which
// the static_casts elsewhere in this class rely on.
GameViewController* Test::m_ViewController() {
  if (!m_View) m_View = engine::FindObjectOfType<TestViewController>(true);
  return m_View.get();
}

// ---- loading ----

void Test::Awake() {
  TestViewController* view = static_cast<TestViewController*>(m_ViewController());
  if (!view) engine::log::Error("Test: there is no test screen (TestViewController) in this scene");

  const std::string& id = loadedId();
  std::optional<nlohmann::json> row = DataManager::Instance()->GetTestDataByID(id);
  if (!row) engine::log::Error("Test: the test table has no row \"{}\"", id);
  std::string title = row && row->contains("标题") ? TextOf((*row)["标题"]) : std::string();
  std::string description = row && row->contains("描述") ? TextOf((*row)["描述"]) : std::string();

  const TextAsset& file = m_DataFile();
  m_FileLabel = ResourceFileLabel(file.name.empty() ? kFolder + id : file.name);
  // Missing or unreadable data only leaves m_Loaded false here; the intro is still filled in, and
  // StartGame shows the notice.
  if (file.loaded) {
    if (std::optional<TestFile> parsed = ParseTestFile(file.text, m_FileLabel, LogContentIssue)) {
      m_ConclusionDatas = std::move(parsed->conclusions);
      m_ResultDatas = std::move(parsed->results);
      m_Questions = std::move(parsed->questions);
      m_Loaded = true;
    }
  } else if (id.empty()) {
    engine::log::Error("Test: the test scene started without a test (Test::LoadDataFileByID was not called)");
  }

  if (view) {
    view->SetIntroViewContent(title, description);
    if (view->titleText) view->titleText->SetText(title);
  }
}

void Test::Start() {
  // A test is not a level: no level start is reported, and the win screen after a first
  // play shows nothing earned.
  GameManager::Instance()->levelOutcome = {};
}

// ---- questions ----

void Test::StartGame() {
  PelagorAnalytics::Event("lovetest", {{"play", testId()}});
  GameViewController* view = m_ViewController();
  if (view && view->scrollRect) view->scrollRect->gameObject()->SetActive(true);
  if (!m_Loaded) {
    StopBrokenTest("its file is missing or is not a test");
    return;
  }
  if (m_Questions.empty()) {
    StopBrokenTest("it has no questions");
    return;
  }
  ShowQuestion(m_Questions.front());
}

// A linear search: the first question with the id wins, and null means that the option leads
// nowhere.
const GameTest::Question* Test::GetQuestionByID(std::string_view id) const {
  for (const auto& q : m_Questions)
    if (q.id == id) return &q;
  return nullptr;
}

void Test::ShowQuestion(const GameTest::Question& question) {
  auto* view = static_cast<TestViewController*>(m_ViewController());
  if (!view) return;
  if (question.options.empty() || question.options.size() > kMaxOptions) {
    StopBrokenTest(fmt::format("question {} has {} options (1 to {} fit the buttons)", question.id,
                               question.options.size(), kMaxOptions));
    return;
  }
  // Each question shown gets a new number, and a tap adds one more. First question 1, tap 2,
  // second question 3: callbacks still holding 1 no longer match and do nothing.
  const int asked = ++m_Asked;
  view->InsertQuestion(question.text);
  std::vector<std::string> labels;
  // The view holds the delegates and may call one after this Test is gone, so they check a
  // reference first.
  engine::Ref<Test> self(this);
  for (size_t i = 0; i < question.options.size(); ++i) {
    // Points into m_Questions, not into the delegate, so the option stays valid in OnClickBtn
    // while ShowQuestion replaces the delegates.
    const GameTest::Option* option = &question.options[i];
    labels.push_back(NormalizeTestText(option->text));
    view->onClickBtnDelegate[i] = [self, option, asked] {
      if (self && self->m_Asked == asked && !self->m_Stopped) self->OnClickBtn(*option);
    };
  }
  // A question with fewer options must not leave the extra buttons of an earlier one with their
  // old actions.
  for (size_t i = question.options.size(); i < view->onClickBtnDelegate.size(); ++i) view->onClickBtnDelegate[i] = {};
  view->SetBtnText(GameBtnGroupType::Default, labels);
  // The buttons come up 1.5 seconds after the question, unless the question has been passed or the
  // test stopped meanwhile.
  Later(kAnswerDelay, [this, asked] {
    if (m_Asked != asked || m_Stopped) return;
    if (GameViewController* v = m_ViewController()) v->ShowBtns(false);
  });
}

void Test::OnClickBtn(const GameTest::Option& option) {
  GameViewController* view = m_ViewController();
  if (view) view->HideBtns();
  ++m_Asked;  // the buttons of this question are spent
  // Added before the end check, because the last answer is part of the path that HandleResult
  // digests.
  m_Result += AnswerPathStep(option);
  if (option.qid == kLastQuestion) {
    HandleResult(m_Result);
    return;
  }
  const GameTest::Question* next = GetQuestionByID(option.qid);
  if (!next) {
    StopBrokenTest(fmt::format("option {} leads to question \"{}\", which does not exist", option.name, option.qid));
    return;
  }
  ShowQuestion(*next);
}

// ---- the conclusion ----

void Test::HandleResult(std::string result) {
  // Two lookups: the digest of the joined steps finds a result, whose cid then finds the
  // conclusion. With duplicate keys the first result wins.
  std::string digest = AnswerPathDigest(result);
  const GameTest::ResultData* found = nullptr;
  for (const auto& r : m_ResultDatas)
    if (r.key == digest) {
      found = &r;
      break;
    }
  if (!found) {
    StopBrokenTest(fmt::format("no result has the key {} of this path", digest));
    return;
  }
  auto conclusion = m_ConclusionDatas.find(found->cid);
  if (conclusion == m_ConclusionDatas.end()) {
    StopBrokenTest(fmt::format("its result names conclusion \"{}\", which does not exist", found->cid));
    return;
  }
  engine::log::Info("#W# Test {} finished: {} → {}", testId(), result, found->cid);
  if (auto* view = static_cast<TestViewController*>(m_ViewController()))
    view->GameOverWithTitleAndText(conclusion->second.result, conclusion->second.desc);
}

void Test::StopBrokenTest(std::string_view problem) {
  engine::log::Error("Test {} ({}): {} (answers so far: \"{}\"); the test stops here", testId(), m_FileLabel, problem,
                     m_Result);
  // Turns off the button callbacks and the pending timer, so neither can carry the test on behind
  // the notice.
  m_Stopped = true;
  if (auto* view = static_cast<TestViewController*>(m_ViewController())) view->ShowNoticeWithWayBack(kBrokenNotice);
}

}  // namespace chatgame
