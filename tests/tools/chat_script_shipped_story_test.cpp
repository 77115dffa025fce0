// The shipped story as a player meets it: every chat keeps the story rules; a story level's
// successful run is 30–40 bubbles with 5–7 decisions, a friend chat's 20–30; guesses vary
// from none to two; a player who always answers with the first reply loses several levels;
// no friend opens before the story introduces them; every mini-game level says why it is
// played.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/script_compiler.h"
#include "tools/chat_script/story_rules.h"
#include "tools/chat_script/story_walk.h"

#include <map>
#include <set>

namespace chat_script_test {
namespace {

using nlohmann::json;

struct Shipped {
  std::string name;
  chat_script::CompileOutput compiled;
  chat_script::StoryWalk walk;
};

const std::vector<Shipped>& shipped() {
  static const std::vector<Shipped> all = [] {
    std::vector<Shipped> out;
    for (const fs::path& script : FilesUnder(kShippedScripts, ".chat")) {
      Shipped s{script.stem().string(), chat_script::CompileScript(ReadText(kShippedScripts / script), script.string()), {}};
      s.walk = chat_script::WalkStory(s.compiled.graph, s.compiled.sources);
      out.push_back(std::move(s));
    }
    return out;
  }();
  return all;
}

bool isFriendChat(const Shipped& s) { return s.name.rfind("Level_", 0) != 0; }

json readJson(const char* relative) { return json::parse(ReadText(fs::path(CHATGAME_SOURCE_DIR) / "assets" / relative)); }

TEST(ShippedStory, EveryChatCompilesAndKeepsTheStoryRules) {
  ASSERT_EQ(shipped().size(), 39u);
  for (const Shipped& s : shipped()) {
    ASSERT_TRUE(s.compiled.ok()) << s.compiled.errors[0].ToString();
    for (const auto& d : chat_script::CheckStoryRules(s.compiled, s.walk, s.name)) ADD_FAILURE() << d.ToString();
  }
}

TEST(ShippedStory, RunsHaveTheLengthAndChoicesOfAChapter) {
  std::set<int> guessCounts;
  for (const Shipped& s : shipped()) {
    SCOPED_TRACE(s.name);
    const chat_script::StoryWalk& w = s.walk;
    ASSERT_GT(w.runs, 0);
    EXPECT_FALSE(w.capped);
    if (isFriendChat(s)) {
      EXPECT_GE(w.fewestBubbles, 20);
      EXPECT_LE(w.mostBubbles, 30);
    } else {
      EXPECT_GE(w.fewestBubbles, 30);
      EXPECT_LE(w.mostBubbles, 40);
      EXPECT_GE(w.fewestDecisions, 5);
      EXPECT_LE(w.mostDecisions, 7);
    }
    EXPECT_LE(w.mostGuesses, 2);
    guessCounts.insert(w.fewestGuesses);
    guessCounts.insert(w.mostGuesses);
  }
  EXPECT_EQ(guessCounts, (std::set<int>{0, 1, 2}));
}

TEST(ShippedStory, AlwaysTheFirstReplyLosesSeveralLevelsButWinsTheFirst) {
  int lost = 0;
  for (const Shipped& s : shipped()) {
    if (isFriendChat(s)) continue;
    if (s.walk.firstReply != chat_script::WalkEnd::Wins) ++lost;
    // A new player's first level: the first button everywhere reaches a picture and a win.
    if (s.name == "Level_1001") {
      EXPECT_EQ(s.walk.firstChoice, chat_script::WalkEnd::Wins);
    }
  }
  EXPECT_GE(lost, 3);
}

// A friend unlocked by a level comes after the first story level whose chat names them;
// the ways that can open a friend at any time (a video, the check-in) are not used.
TEST(ShippedStory, NoFriendOpensBeforeTheStoryIntroducesThem) {
  const json levels = readJson("Resources/Data/level_data.json");
  const json manager = readJson("Resources/Prefabs/DataManager.json");
  std::map<std::string, std::string> text;  // Level_<id> → every text of its chat
  for (const Shipped& s : shipped())
    for (const auto& node : s.compiled.graph.nodes) text[s.name] += node.content + node.winningWord + node.losingWord + "\n";
  for (const json& friendData : manager["friendDatas"]) {
    const std::string name = friendData["name"];
    const std::string type = friendData["unlockType"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(type == "ByLevel" || type == "ByCharm") << type << " can open the friend before the story meets them";
    if (type != "ByLevel") continue;
    int introduced = 0;
    for (const json& level : levels) {
      auto it = text.find("Level_" + std::to_string(level["ID"].get<int>()));
      if (it != text.end() && it->second.find(name) != std::string::npos) {
        introduced = level["Number"];
        break;
      }
    }
    ASSERT_GT(introduced, 0) << "no story level names " << name;
    EXPECT_GE(friendData["conditionValue"].get<int>(), introduced);
  }
  for (const json& reward : manager["dailyRewardDatas"]) EXPECT_NE(reward["type"], "Friend");
}

TEST(ShippedStory, EveryMiniGameLevelHasALeadIn) {
  for (const json& level : readJson("Resources/Data/level_data.json")) {
    const bool miniGame = std::to_string(level["ID"].get<int>()).rfind("200", 0) == 0;
    EXPECT_EQ(level.contains("leadIn"), miniGame) << level.dump();
    if (miniGame) {
      EXPECT_FALSE(level["leadIn"].get<std::string>().empty()) << level.dump();
    }
  }
}

}  // namespace
}  // namespace chat_script_test
