/*
 * Writes level graphs as one JSON bundle and derives asset names from script paths. The layout is
 * put together by hand, with strings quoted by the JSON library and graphs written by the level
 * graph writer.
 */
#include "tools/chat_script/dev_bundle.h"

#include "tools/chat_script/level_graph_json.h"

#include <nlohmann/json.hpp>

namespace chat_script {

namespace {

std::string quote(const std::string& text) {
  // Invalid UTF-8 is replaced; the library's default would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string WriteDevBundle(const std::vector<BundleEntry>& entries) {
  std::string out = "{\n  \"format\": " + quote(kBundleFormat) + ",\n  \"version\": " + std::to_string(kBundleVersion) +
                    ",\n  \"graphs\": [";
  for (size_t i = 0; i < entries.size(); ++i) {
    const BundleEntry& e = entries[i];
    out += i ? ",\n" : "\n";
    out += "    {\n      \"name\": " + quote(e.name) + ",\n      \"source\": " + quote(e.source) +
           ",\n      \"graph\": " + WriteLevelGraphObject(e.graph, 6) + "\n    }";
  }
  out += entries.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string AssetNameOfScript(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.chat" gives "a.b", and ".chat" stays whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace chat_script
