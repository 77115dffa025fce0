// The content validator: checks everything shipped under an assets root against what
// the rules assume (graphs that can be played to a result, table ids that resolve, every
// picture, sprite and sound the game will ask for). Run by chatgame-content-check.
#pragma once

#include "data/content_issue.h"
#include "data/shipped_assets.h"
#include "data/state_graph.h"
#include "data/text_asset.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace chatgame {

struct ContentCheckReport {
  std::vector<ContentIssue> problems;
  int graphs = 0;
  int levels = 0;
  int friends = 0;
};

// Text that a screen can show: a bubble reads well up to this many characters, and a reply
// label must fit its button in one line (the width of this many CJK characters at 55 px:
// 872 px for one or two replies or three guesses, 368 px for four guesses in a grid).
inline constexpr size_t kMaxBubbleCharacters = 300;
inline constexpr float kWideReplyEms = 872.0f / 55.0f;
inline constexpr float kGridReplyEms = 368.0f / 55.0f;

ContentCheckReport CheckContent(const std::filesystem::path& assetsRoot);

// One level graph: a start node that is not a result; every followed port connected
// and leading somewhere; every reachable node able to reach a 结算 node; no 对错题 on
// the way; every picture message naming a picture that exists.
void CheckGraph(const StateGraph& graph, const ShippedAssets& assets, const ContentIssueSink& sink);

// The test table's rows and the file of each (content_validator_tests.cpp); a file under
// Resources/TestDatas that no row lists is reported too.
void CheckTests(const nlohmann::json& testTable, const std::string& tableFile, const ShippedAssets& assets,
                const ContentIssueSink& sink);
// One test file: every answer path answerable (1 to 4 options a question, every qid a
// question, no loop) and concluded (a result keyed by the path's digest, a conclusion for
// its cid); each problem names the file and the question or the path.
void CheckTestFile(const TextAsset& asset, const ContentIssueSink& sink);

}  // namespace chatgame
