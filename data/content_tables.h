// Reading the shipped content files: text resources, the three JSON tables (checked
// record by record) and level graph files. Shared by DataManager and the validator.
//
// Outcomes for bad content: a table that is not a JSON array reads as an empty table; a
// record that is not an object or lacks a readable key field ("id" of the main table;
// "Number" and "ID" of the level table; "ID" of the test table) is dropped; each is
// reported with its file and record.
#pragma once

#include "data/content_issue.h"
#include "data/state_graph.h"
#include "data/text_asset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace chatgame {

// "Resources/<path>.json" (the file found), or "Resources/<path>" when there is none.
std::string ResourceFileLabel(std::string_view resourcePath);
TextAsset ReadTextAsset(std::string_view resourcePath, const ContentIssueSink& sink);

nlohmann::json ParseMainTable(const TextAsset& asset, const ContentIssueSink& sink);
nlohmann::json ParseLevelTable(const TextAsset& asset, const ContentIssueSink& sink);
nlohmann::json ParseTestTable(const TextAsset& asset, const ContentIssueSink& sink);

// A level graph from Resources/<path>.json; null when missing or unreadable.
std::shared_ptr<StateGraph> ReadGraphFile(std::string_view resourcePath, const ContentIssueSink& sink);

}  // namespace chatgame
