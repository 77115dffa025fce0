/*
 * The run is a state machine kept in one shared Run. StartPathCoverage installs `choose` as the
 * bot's chooser and `step` as an end-of-frame system; `step` builds the targets once the loading
 * scene is left, launches a path and then watches the chat or test until it ends. Every end goes
 * through finishPath, which sets up the next script and launches again, or moves to the next
 * target and at last to the report. Chats are explored by backtracking over recorded decisions,
 * tests by their planned paths. The script must be ready before `launch`, since `choose` reads it
 * from the first decision.
 */
#include "app/path_coverage.h"

#include "base/autoplay.h"
#include "base/scene_type.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/level_id.h"
#include "data/state_graph.h"
#include "data/test_answer_walk.h"
#include "data/test_file.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "personality/test.h"
#include "personality/test_view_controller.h"
#include "widgets/transition_canvas.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace chatgame {

namespace {

// A path that has not ended after this much game time is stuck: reported, and the run goes on.
constexpr double kStuckSeconds = 1200;

enum class Kind { Level, Friend, Test };

// `kind` decides which fields are filled: `level` for a level, `levelId` and `friendId` for a
// friend chat, `testId` and `test` for a test. `graph` belongs to the two chat kinds and may be
// null.
struct Target {
  Kind kind = Kind::Level;
  std::string name;  // for the report
  int level = 0;
  std::string levelId;
  int friendId = 0;
  std::shared_ptr<StateGraph> graph;
  std::string testId;
  std::optional<TestFile> test;
  std::set<std::string> nodes;    // every node of the chat or test
  std::set<std::string> reached;  // those a played path showed
  // For a test, `wins` counts the paths answered to the end. `cut` is added on top of the way a
  // path ended, so these numbers need not add up to `paths`.
  int paths = 0, wins = 0, losses = 0, cut = 0, broken = 0, stuck = 0;
  // A test's answer paths run into thousands: the screen plays one path through each
  // answer and one to each conclusion (chosen by the answer walk, which follows them all).
  std::vector<std::vector<int>> guided;
  size_t guidedNext = 0;
  // Paths the answer walk followed, printed beside the number really played.
  size_t allPaths = 0;
};

struct Decision {
  int choice = 0;
  int count = 0;
};

struct Run {
  PathCoverageOptions options;
  std::vector<Target> targets;
  size_t index = 0;
  std::vector<Decision> script;  // the choices of the path being played
  size_t position = 0;           // its next decision
  bool started = false;
  bool playing = false;     // a path is under way
  bool overflow = false;    // the path made more than kMaxDecisions choices
  // The scene load count just before the launch; until it changes, the scene on screen still
  // belongs to the path before.
  int launchedAtSerial = -1;
  double pathStart = 0;
  std::chrono::steady_clock::time_point began;
};

// The chooser and the frame system are called without arguments of ours, so they meet the rest of
// the run through this one object.
Run& run() {
  static Run r;
  return r;
}

// Replays the script while it lasts, then extends it with option 0 at each new decision. A script
// holding one choice of 1 therefore plays 1, then 0, 0 and so on, and finishPath later finds the
// whole path recorded.
int choose(int count) {
  Run& r = run();
  if (!r.playing) return 0;
  if (r.position < r.script.size()) {
    Decision& d = r.script[r.position++];
    d.count = count;  // the same decision offers the same options; keep what it offers now
    // A scripted index beyond what is offered now falls back to the last option.
    return d.choice < count ? d.choice : count - 1;
  }
  // The script stops growing here; option 0 is answered until `step` sees the flag and ends the
  // path.
  if (r.script.size() >= size_t(kMaxDecisions)) {
    r.overflow = true;
    return 0;
  }
  r.script.push_back({0, count});
  ++r.position;
  return 0;
}

// One path through every answer of every question and one to every conclusion, as option
// indices in the order asked.
void planTestPaths(Target& t) {
  if (!t.test) return;
  std::set<std::string> answers, conclusions;
  WalkAnswerPaths(
      *t.test,
      [&](const AnswerPath& path) {
        ++t.allPaths;
        bool fresh = false;
        std::vector<int> choices;
        for (size_t i = 0; i < path.questions.size(); ++i) {
          const auto& options = path.questions[i]->options;
          // The walk hands out pointers into the question's own option array, so the distance from
          // its start is the index `choose` must return.
          int index = int(path.options[i] - options.data());
          choices.push_back(index);
          // The insert stands before `|| fresh` on purpose: the other way round, a path already
          // known to be fresh would skip it and leave its later answers unrecorded.
          fresh = answers.insert(path.questions[i]->id + "/" + std::to_string(index)).second || fresh;
        }
        if (const GameTest::ResultData* result = t.test->FindResult(AnswerPathDigest(path.text)))
          fresh = conclusions.insert(result->cid).second || fresh;
        // If 0,0 was kept, 0,1 is kept too for its new second answer; a path made up of seen
        // answers is kept only for a new conclusion.
        if (fresh) t.guided.push_back(std::move(choices));
      },
      [](const AnswerWalkProblem&) {});
}

std::vector<Target> shippedTargets() {
  std::vector<Target> targets;
  DataManager* data = DataManager::Instance();
  for (int level = 1; level <= data->LevelCount(); ++level) {
    int id = data->GetLevelIdByLevelNumber(level);
    if (IsMiniGameId(std::to_string(id))) continue;  // an action game: no script to walk
    Target t;
    t.kind = Kind::Level;
    t.level = level;
    t.graph = data->GetLevelFileById(id);
    t.name = fmt::format("level {} ({})", level, t.graph ? t.graph->name() : std::to_string(id));
    targets.push_back(std::move(t));
  }
  for (const FriendData& f : data->friendDatas) {
    for (size_t n = 0; n < f.levelFiles.size(); ++n) {
      Target t;
      t.kind = Kind::Friend;
      // Files count from 0 but ids from 1: the first file of a friend gets the friend's name
      // followed by 1.
      t.levelId = f.name + std::to_string(n + 1);
      t.friendId = f.id;
      t.graph = f.levelFiles[n];
      t.name = fmt::format("friend chat {}", t.levelId);
      targets.push_back(std::move(t));
    }
  }
  for (const nlohmann::json& record : data->GetTestData()) {
    Target t;
    t.kind = Kind::Test;
    t.testId = record.contains("ID") ? TextOf(record["ID"]) : std::string();
    t.name = "test " + t.testId;
    std::string file = "TestDatas/" + t.testId;
    // A file that cannot be loaded leaves `test` empty; the target stays in the list, and the
    // report names it as having no nodes.
    if (auto text = engine::assets::LoadTextResource(file))
      t.test = ParseTestFile(*text, "Resources/" + file, [](const ContentIssue&) {});
    targets.push_back(std::move(t));
  }
  for (Target& t : targets) {
    if (t.graph)
      for (StateNode* node : t.graph->stateNodes()) t.nodes.insert(node->id());
    if (t.test) {
      // The prefixes keep question and conclusion ids apart in one set. noteTestPath builds the
      // same strings, so both places must change together.
      for (const auto& q : t.test->questions) t.nodes.insert("question " + q.id);
      for (const auto& [cid, conclusion] : t.test->conclusions) t.nodes.insert("conclusion " + cid);
      planTestPaths(t);
    }
  }
  return targets;
}

// Needs an unplayed entry at `guidedNext`. The count of choice + 1 is only a placeholder that
// `choose` overwrites when the decision comes up.
void useGuidedScript(Target& t) {
  Run& r = run();
  r.script.clear();
  for (int choice : t.guided[t.guidedNext]) r.script.push_back({choice, choice + 1});
  ++t.guidedNext;
}

void launch(Target& t, bool again) {
  Run& r = run();
  r.position = 0;
  r.overflow = false;
  r.playing = true;
  // Taken before the manager is asked for a scene, so that the load it causes shows up as a
  // change.
  r.launchedAtSerial = engine::SceneManager::loadSerial();
  r.pathStart = engine::Time::timeAsDouble();
  GameManager* manager = GameManager::Instance();
  switch (t.kind) {
    case Kind::Level:
      if (again) manager->Replay();  // the same level from its start, no fade
      else manager->StarGameByLevel(t.level);
      break;
    case Kind::Friend:
      if (again) manager->Replay();
      else manager->StartFriendGame(t.levelId, t.graph, t.friendId);
      break;
    case Kind::Test:
      manager->PlayTest(t.testId, false);
      break;
  }
}

// The questions a test's answer path asked, and the conclusion it led to.
void noteTestPath(Target& t, const std::string& path, bool finished) {
  if (!t.test || t.test->questions.empty()) return;
  const GameTest::Question* question = &t.test->questions.front();
  size_t at = 0;
  while (question) {
    t.reached.insert("question " + question->id);
    // Each step is compared with its closing semicolon: "A;B;" yields "A;" and then "B;". When no
    // semicolon is left, the question just noted was shown but not answered.
    size_t end = path.find(';', at);
    if (end == std::string::npos) break;
    std::string step = path.substr(at, end - at + 1);
    at = end + 1;
    const GameTest::Option* taken = nullptr;
    for (const auto& option : question->options)
      if (AnswerPathStep(option) == step) taken = &option;
    if (!taken || taken->qid == kLastQuestion) break;
    question = t.test->FindQuestion(taken->qid);
  }
  // An unfinished path still counts for its questions, but not for a conclusion.
  if (!finished) return;
  if (const GameTest::ResultData* result = t.test->FindResult(AnswerPathDigest(path)))
    t.reached.insert("conclusion " + result->cid);
}

void report() {
  Run& r = run();
  size_t nodes = 0, reached = 0;
  int paths = 0, problems = 0;
  std::printf("Path coverage: every path of every story level, friend chat and personality test\n");
  for (const Target& t : r.targets) {
    nodes += t.nodes.size();
    size_t hit = 0;
    // Counts over `nodes`, so a reached name that is not among them cannot push coverage above 100
    // %.
    for (const std::string& node : t.nodes) hit += t.reached.count(node);
    reached += hit;
    paths += t.paths;
    problems += t.broken + t.stuck;
    std::string kind = t.kind == Kind::Test ? fmt::format("{} answered to the end, of {} walked", t.wins, t.allPaths)
                                            : fmt::format("{} won, {} lost", t.wins, t.losses);
    // The formatted temporaries live until the end of this full statement, which is why their
    // c_str() pointers can be passed here.
    std::printf("  %-34s %4zu/%-4zu nodes  %5d paths (%s%s%s%s)\n", t.name.c_str(), hit, t.nodes.size(), t.paths,
                kind.c_str(), t.cut ? fmt::format(", {} loops cut", t.cut).c_str() : "",
                t.broken ? fmt::format(", {} BROKEN", t.broken).c_str() : "",
                t.stuck ? fmt::format(", {} STUCK", t.stuck).c_str() : "");
    for (const std::string& node : t.nodes)
      if (!t.reached.count(node)) std::printf("      not reached: %s\n", node.c_str());
    if (t.nodes.empty()) {
      std::printf("      has no nodes (its file is missing or unreadable)\n");
      ++problems;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r.began).count();
  double percent = nodes ? 100.0 * double(reached) / double(nodes) : 0.0;
  std::printf("node coverage: %zu/%zu nodes (%.1f %%), %d paths of %zu chats and tests, %d broken or stuck, %.1f s\n",
              reached, nodes, percent, paths, r.targets.size(), problems, seconds);
  std::fflush(stdout);
  // Cut loops are printed but are no problem by themselves; a target without nodes is one.
  bool complete = nodes > 0 && reached == nodes && problems == 0;
  engine::Engine::Instance().RequestQuit(complete ? 0 : 1);
}

void nextTarget() {
  Run& r = run();
  r.script.clear();
  // Cleared before the index moves, so after the last target `step` and `choose` have nothing more
  // to do.
  r.playing = false;
  ++r.index;
  if (r.index >= r.targets.size()) {
    report();
    return;
  }
  Target& t = r.targets[r.index];
  if (!t.guided.empty()) useGuidedScript(t);
  launch(t, false);
}

// Call once per ended path: it counts the path and immediately launches another or moves on.
void finishPath(Target& t) {
  Run& r = run();
  ++t.paths;
  if (r.overflow) ++t.cut;
  r.playing = false;
  if (!t.guided.empty()) {
    if (t.guidedNext >= t.guided.size()) {
      nextTarget();
      return;
    }
    useGuidedScript(t);
    launch(t, true);
    return;
  }
  // The next path: the last decision with an untried option takes it; later ones start over.
  while (!r.script.empty() && r.script.back().choice + 1 >= r.script.back().count) r.script.pop_back();
  if (r.script.empty()) {
    nextTarget();
    return;
  }
  // With choices 0 of 2 and 1 of 2, the second is used up and was dropped above; the first becomes
  // 1, and the next path records its later decisions anew.
  ++r.script.back().choice;
  launch(t, true);
}

bool active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void stepChat(Target& t) {
  Game* game = nullptr;
  // The exact type is compared, so objects of classes derived from Game are passed over.
  for (Game* g : engine::FindObjectsOfType<Game>())
    if (typeid(*g) == typeid(Game)) game = g;
  if (!game) return;
  // Noted before the checks for an end, so the node a path ends on counts too.
  if (StateNode* node = game->m_CurrentStateNode()) t.reached.insert(node->id());
  GameViewController* view = game->m_ViewController();
  // The order settles what a path counts as: a broken script outranks a result panel, and a result
  // outranks the choice limit.
  if (game->isBroken()) {
    ++t.broken;
    finishPath(t);
  } else if (view && (active(view->successPanel) || active(view->losePanel))) {
    ++(active(view->successPanel) ? t.wins : t.losses);
    finishPath(t);
  } else if (run().overflow) {
    finishPath(t);
  }
}

void stepTest(Target& t) {
  Test* test = engine::FindObjectOfType<Test>();
  auto* view = engine::FindObjectOfType<TestViewController>();
  if (!test || !view) return;
  bool over = active(view->gameOverPanel);
  if (test->isStopped()) {
    noteTestPath(t, test->answerPath(), false);
    ++t.broken;
    finishPath(t);
  } else if (over) {
    noteTestPath(t, test->answerPath(), true);
    ++t.wins;
    finishPath(t);
  } else if (run().overflow) {
    noteTestPath(t, test->answerPath(), false);
    finishPath(t);
  }
}

void step() {
  Run& r = run();
  auto* fade = TransitionCanvas::RegisteredInstance();
  // Nothing is judged during a fade, while the scene is being exchanged.
  if (fade && fade->isBlockingInput()) return;
  int scene = engine::SceneManager::GetActiveScene().buildIndex();
  if (!r.started) {
    // After the loading scene, wherever it led.
    if (scene == int(SceneType::Intro)) return;
    r.started = true;
    // Clock and time scale start here, so booting runs at normal speed and is left out of the
    // reported seconds.
    r.began = std::chrono::steady_clock::now();
    r.targets = shippedTargets();
    engine::Time::SetTimeScale(r.options.timeScale);
    engine::log::Info("Path coverage: {} chats and tests", r.targets.size());
    r.index = 0;
    if (r.targets.empty()) {
      // With no targets there are no nodes, and the report then asks for exit code 1.
      report();
    } else {
      if (!r.targets.front().guided.empty()) useGuidedScript(r.targets.front());
      launch(r.targets.front(), false);
    }
    return;
  }
  if (!r.playing || r.index >= r.targets.size()) return;
  // Without this wait, the result panel of the path before could end the new one at once.
  if (engine::SceneManager::loadSerial() == r.launchedAtSerial) return;  // its scene is still to come
  Target& t = r.targets[r.index];
  // This is game time: at the default scale of 30, 1200 s pass in about 40 s of frame time.
  if (engine::Time::timeAsDouble() - r.pathStart > kStuckSeconds) {
    ++t.stuck;
    engine::log::Error("Path coverage: {} is stuck on a path; it is left", t.name);
    finishPath(t);
    return;
  }
  if (t.kind == Kind::Test) {
    if (scene == int(SceneType::Test)) stepTest(t);
  } else if (scene == int(SceneType::Game)) {
    stepChat(t);
  }
}

}  // namespace

void StartPathCoverage(PathCoverageOptions options) {
  Run& r = run();
  // A fresh Run drops anything left from an earlier start; targets are filled in later by `step`,
  // when the game data is in use.
  r = Run{};
  r.options = options;
  Autoplay::SetChooser(choose);
  engine::Engine::Instance().AddSystem(engine::FramePhase::EndOfFrame, "path-coverage", step);
}

}  // namespace chatgame
