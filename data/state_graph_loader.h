// Reads a level script from its JSON file (Resources/Levels/*.json). The asset name is
// the file name without extension; the level id is the first digit run in it.
//
// Bad content never throws: each problem is reported with where it is (a node id, "#n"
// for the n-th node, or empty for the file) and the load goes on with a defined outcome:
// text that is not a JSON object, or no node list, gives no graph; a node without a usable
// id or bubble type is skipped; a field of the wrong type keeps its default; a port that
// names a missing node stays dangling.
#pragma once

#include "data/state_graph.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace chatgame {

using GraphProblemSink = std::function<void(std::string_view where, std::string_view message)>;

std::shared_ptr<StateGraph> LoadStateGraph(std::string_view jsonText, std::string assetName,
                                           const GraphProblemSink& report);

// "Levels/Friends/小雨_1" → "小雨_1".
std::string AssetNameOf(std::string_view resourcePath);

// Enumerations as authored: their names, or their integer values.
bool ParseBubbleType(const nlohmann::json& value, BubbleType& out);
bool ParseGameResult(const nlohmann::json& value, GameResult& out);
bool ParseGameType(const nlohmann::json& value, StateGraph::GameType& out);

}  // namespace chatgame
