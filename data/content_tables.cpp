/*
 * Loads text resources and reduces the JSON tables to their usable records. ReadTextAsset reports
 * a missing or unreadable file and hands back an asset with loaded unset; the parsers take that as
 * an empty table without a second report. Each table goes through parseArray and then a record
 * filter, and the survivors move to a new array in their old order. Level graphs share the reading
 * step but go on to LoadStateGraph.
 */
#include "data/content_tables.h"

#include "data/content_json.h"
#include "data/state_graph_loader.h"
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <filesystem>

namespace chatgame {

using nlohmann::json;

namespace {

// Reading and labelling both search with this list, so a report names the file that was read.
const std::vector<std::string> kTextExtensions{".json", ".txt", ".bytes"};

// The array of a table file, or an empty one (reported) when it is not an array.
json parseArray(const TextAsset& asset, const std::string& file, const ContentIssueSink& sink) {
  if (!asset.loaded) return json::array();
  // With exceptions turned off, a syntax error comes back as a discarded value.
  json document = json::parse(asset.text, nullptr, false);
  if (document.is_discarded()) {
    sink({file, "", "not valid JSON; the table is empty"});
    return json::array();
  }
  if (!document.is_array()) {
    sink({file, "", "the table must be a JSON array; it is empty"});
    return json::array();
  }
  return document;
}

std::string recordWhere(size_t index) { return fmt::format("[{}]", index); }

}  // namespace

std::string ResourceFileLabel(std::string_view resourcePath) {
  auto path = engine::assets::FindResource(resourcePath, kTextExtensions);
  if (!path) return fmt::format("Resources/{}", resourcePath);
  // generic_string uses forward slashes on every platform, so labels do not vary.
  return std::filesystem::relative(*path, engine::assets::Root()).generic_string();
}

TextAsset ReadTextAsset(std::string_view resourcePath, const ContentIssueSink& sink) {
  TextAsset asset;
  // Set before the lookup, as the parsers build their file label from it even when loading failed.
  asset.name = std::string(resourcePath);
  auto path = engine::assets::FindResource(resourcePath, kTextExtensions);
  if (!path) {
    sink({ResourceFileLabel(resourcePath), "", "file not found"});
    return asset;
  }
  if (auto text = engine::assets::ReadText(*path)) {
    asset.text = std::move(*text);
    asset.loaded = true;
  } else {
    sink({ResourceFileLabel(resourcePath), "", "file cannot be read"});
  }
  return asset;
}

namespace {
// A table of records that must each carry a non-empty `idKey`; others are skipped.
json parseTableOfIds(const TextAsset& asset, const char* idKey, const ContentIssueSink& sink) {
  std::string file = ResourceFileLabel(asset.name);
  json table = parseArray(asset, file, sink);
  json kept = json::array();
  for (size_t i = 0; i < table.size(); ++i) {
    json& record = table[i];
    auto id = record.is_object() ? record.find(idKey) : record.end();
    // TextOf turns null into "", so a null id counts as missing, while the number 0 becomes "0"
    // and passes.
    if (!record.is_object() || id == record.end() || TextOf(*id).empty()) {
      sink({file, recordWhere(i), fmt::format("record has no \"{}\"; it is skipped", idKey)});
      continue;
    }
    // Moving a record out does not shrink the table, so the reported positions stay those of the
    // file.
    kept.push_back(std::move(record));
  }
  return kept;
}
}  // namespace

json ParseMainTable(const TextAsset& asset, const ContentIssueSink& sink) { return parseTableOfIds(asset, "id", sink); }

json ParseLevelTable(const TextAsset& asset, const ContentIssueSink& sink) {
  std::string file = ResourceFileLabel(asset.name);
  json table = parseArray(asset, file, sink);
  json kept = json::array();
  for (size_t i = 0; i < table.size(); ++i) {
    json& record = table[i];
    std::string where = recordWhere(i);
    if (!record.is_object()) {
      sink({file, where, "record is not an object; it is skipped"});
      continue;
    }
    bool ok = true;
    // Both keys are tested before the record is dropped, so two bad fields give two reports.
    for (const char* key : {"Number", "ID"}) {
      auto value = record.find(key);
      std::optional<int> number = value == record.end() ? std::nullopt : IntOf(*value);
      // Numbers are compared as text, so "07" would never be found: refuse it here.
      if (!number || TextOf(*value) != std::to_string(*number)) {
        sink({file, where, fmt::format("\"{}\" is not a decimal integer: {}; the record is skipped", key,
                                       value == record.end() ? "missing" : value->dump())});
        ok = false;
      }
    }
    if (!ok) continue;
    auto photo = record.find("Photo");
    // A null photo passes without a report; a missing or mistyped one is reported, but the record
    // is still kept.
    if (photo == record.end() || !(photo->is_string() || photo->is_null())) {
      sink({file, where, "\"Photo\" must be a text (empty for none); no photo is used"});
      record["Photo"] = "";
    }
    kept.push_back(std::move(record));
  }
  return kept;
}

json ParseTestTable(const TextAsset& asset, const ContentIssueSink& sink) { return parseTableOfIds(asset, "ID", sink); }

std::shared_ptr<StateGraph> ReadGraphFile(std::string_view resourcePath, const ContentIssueSink& sink) {
  TextAsset asset = ReadTextAsset(resourcePath, sink);
  if (!asset.loaded) return nullptr;
  std::string file = ResourceFileLabel(resourcePath);
  auto graph = LoadStateGraph(asset.text, AssetNameOf(resourcePath), [&](std::string_view where, std::string_view message) {
    sink({file, std::string(where), std::string(message)});
  });
  // Lets later checks on the graph report against its file.
  if (graph) graph->file = file;
  return graph;
}

}  // namespace chatgame
