// The content validator: checks everything shipped under an assets root against what
// the rules assume (graphs that can be played to a result, table ids that resolve, every
// picture, sprite and sound the game will ask for). Run by chatgame-content-check.
#pragma once

#include "data/content_issue.h"
#include "data/shipped_assets.h"
#include "data/state_graph.h"

#include <filesystem>
#include <vector>

namespace chatgame {

struct ContentCheckReport {
  std::vector<ContentIssue> problems;
  int graphs = 0;
  int levels = 0;
  int friends = 0;
};

ContentCheckReport CheckContent(const std::filesystem::path& assetsRoot);

// One level graph: a start node that is not a result; every followed port connected
// and leading somewhere; every reachable node able to reach a 结算 node; no 对错题 on
// the way; every picture message naming a picture that exists.
void CheckGraph(const StateGraph& graph, const ShippedAssets& assets, const ContentIssueSink& sink);

}  // namespace chatgame
