// Fuzz targets for what the game reads from its content and its store: level graphs, the
// tables, personality-test files, stored lists and "FriendDatas", remote settings and the
// developer bundle.
#include "base/utils.h"
#include "chat/dev_bundle.h"
#include "data/content_tables.h"
#include "data/remote_settings_manager.h"
#include "data/state_graph_loader.h"
#include "data/stored_friend_progress.h"
#include "data/test_answer_walk.h"
#include "data/test_file.h"
#include "engine/storage/settings_store.h"
#include "fuzz/fuzz_target.h"

namespace chatgame_fuzz {
namespace {

using namespace chatgame;

// Must stay above the registrations: objects in one source file are initialised from top to
// bottom, and words() copies this list while they are being built. Some entries are broken on
// purpose, such as 9223372036854775808, one past the signed 64-bit maximum, 1e309, too large for a
// double, and a lone surrogate escape.
const std::vector<std::string> kJsonWords = {
    "{", "}", "[", "]", ":", ",", "\"", "null", "true", "false", "0", "-1", "2147483647", "-2147483648",
    "9223372036854775808", "1e309", "-0", "0.5", "\"\\u0000\"", "\"\\ud800\"", "\xff", "\xe4\xbd\xa0"};

// Gives a target the common JSON words followed by its own field names, so mutations can hit keys
// that random bytes would hardly ever spell.
std::vector<std::string> words(std::vector<std::string> extra) {
  std::vector<std::string> all = kJsonWords;
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// A refused graph is a normal result. One that loads is also walked, since a bad link may do no
// harm until it is followed.
int levelGraph(const uint8_t* data, size_t size) {
  auto graph = LoadStateGraph(AsText(data, size), "Level_1001", [](std::string_view, std::string_view) {});
  if (!graph) return 0;
  // Walk what a driver would: the start node and every port of every node.
  StateNode* start = graph->StartNode();
  (void)start;
  // Reading a field of each followed node touches its memory, so under a sanitizer a link to a
  // freed node is reported here.
  for (StateNode* node : graph->stateNodes())
    for (engine::NodePort* port : {node->enter, node->exit, node->right, node->wrong, node->a, node->b})
      if (StateNode* next = StateNode::Follow(port)) (void)next->bubbleType;
  return 0;
}
Registration g_LevelGraph("level-graph", levelGraph,
                          words({"\"nodes\"", "\"id\"", "\"bubbleType\"", "\"exit\"", "\"a\"", "\"b\"", "\"right\"",
                                 "\"wrong\"", "\"消息\"", "\"带选项的消息\"", "\"猜图\"", "\"结算\"", "\"gameResult\"",
                                 "\"失败\"", "\"picOptionDatas\"", "\"isRight\""}));

// Gives the same bytes to all three parsers, so each also meets input shaped for the others.
// Reported issues are dropped: only a crash or a hang counts.
int tables(const uint8_t* data, size_t size) {
  TextAsset asset{"Data/fuzz", std::string(AsText(data, size)), true};
  auto sink = [](const ContentIssue&) {};
  ParseMainTable(asset, sink);
  ParseLevelTable(asset, sink);
  ParseTestTable(asset, sink);
  return 0;
}
Registration g_Tables("tables", tables,
                      words({"\"Number\"", "\"ID\"", "\"Photo\"", "\"id\"", "\"npc\"", "\"myName\"", "\"success\"",
                             "\"lose\"", "\"标题\"", "\"VideoUnlock\"", "2000601"}));

// Only a file that parses has its answer paths walked; problems found on the way are ignored like
// the parser's issues.
int testFile(const uint8_t* data, size_t size) {
  std::optional<TestFile> file = ParseTestFile(AsText(data, size), "Resources/TestDatas/fuzz", [](const ContentIssue&) {});
  if (file) WalkAnswerPaths(*file, [](const AnswerPath&) {}, [](const AnswerWalkProblem&) {}, 2000);
  return 0;
}
Registration g_TestFile("test-file", testFile,
                        words({"\"conclusions\"", "\"questions\"", "\"results\"", "\"options\"", "\"next\"", "\"qid\"",
                               "\"key\"", "\"cid\"", "\"name\"", "\"value\"", "\"text\""}));

int storedLists(const uint8_t* data, size_t size) {
  // Runs once, on the first input, and puts an in-memory store in place before anything is
  // written. Later inputs share that store and overwrite "Photos".
  static bool ready = [] {
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
    return true;
  }();
  (void)ready;
  std::string_view text = AsText(data, size);
  engine::Settings().SetString("Photos", text);
  // The same stored text is read as strings and as integers, so each reader also meets lists of
  // the wrong type.
  Utils::GetList<std::string>("Photos");
  Utils::GetList<int>("Photos");
  // Friends 1, 2 and 3 get one, two and three level files, so each has a different upper limit and
  // a mix-up between them can show.
  std::vector<FriendData> friends(3);
  for (int i = 0; i < 3; ++i) {
    friends[size_t(i)].id = i + 1;
    friends[size_t(i)].progress = -1;
    friends[size_t(i)].levelFiles.resize(size_t(i + 1));
  }
  ApplyStoredFriendProgressText(friends, text);
  // Turns a silent range error into a crash that the runner can record. Friend 2, with two files,
  // may end anywhere from -1 to 2; a progress of 3 traps.
  for (const FriendData& f : friends)
    if (f.progress < -1 || f.progress > int(f.levelFiles.size())) __builtin_trap();  // the range every reader relies on
  return 0;
}
Registration g_StoredLists("stored-lists", storedLists, words({"\"id\"", "\"progress\"", "{\"id\":1,\"progress\":0}"}));

int remoteSettings(const uint8_t* data, size_t size) {
  std::string problem;
  RemoteSettingsManager::ParseSettings(AsText(data, size), problem);
  return 0;
}
Registration g_RemoteSettings("remote-settings", remoteSettings, words({"\"halt\"", "\"notice\"", "\"interval\""}));

int devBundle(const uint8_t* data, size_t size) {
  DevBundle bundle = DevBundle::Parse(AsText(data, size), "fuzz-bundle");
  // An entry may have no graph, so it is checked before its start node is asked for.
  for (const auto& entry : bundle.entries)
    if (entry.graph) (void)entry.graph->StartNode();
  return 0;
}
Registration g_DevBundle("dev-bundle", devBundle,
                         words({"\"format\"", "\"chatgame-dev-bundle\"", "\"version\"", "\"graphs\"", "\"name\"",
                                "\"graph\"", "\"nodes\""}));

}  // namespace
}  // namespace chatgame_fuzz
