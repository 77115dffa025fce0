/*
 * Turns a bundle file into a list of named graphs, or into an empty list with a notice to show.
 * Read checks the file and loads its text; Parse checks the outer JSON, then takes the entries one
 * by one, so a bad entry does not cost the others. Technical reasons go to the log in English,
 * while the notice is the text for the screen.
 */
#include "chat/dev_bundle.h"

#include "data/content_json.h"
#include "data/state_graph_loader.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace chatgame {

namespace {

DevBundle refused(const std::string& file, const std::string& why, std::string notice) {
  engine::log::Error("Developer bundle {}: {}; the list is empty", file, why);
  DevBundle bundle;
  bundle.notice = std::move(notice);
  return bundle;
}

}  // namespace

DevBundle DevBundle::Read(const std::filesystem::path& file) {
  std::string name = file.string();
  std::error_code ec;
  // The error-code overloads report failure without throwing. A path that cannot be examined gives
  // false here as well and is treated as missing.
  if (!std::filesystem::exists(file, ec)) {
    engine::log::Warning("Developer bundle {} does not exist; the list is empty", name);
    DevBundle bundle;
    bundle.notice = "没有找到开发包\n用 chatgame-script --bundle ~/tmp 写入要试玩的脚本";
    return bundle;
  }
  if (!std::filesystem::is_regular_file(file, ec))
    return refused(name, "is not a file", "开发包 " + name + " 不是文件");
  // The size is checked before reading, so a file over the limit is not loaded into memory.
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return refused(name, "cannot be read: " + ec.message(), "开发包 " + name + " 无法读取");
  if (size > kMaxBytes)
    return refused(name, "is larger than 32 MB (" + std::to_string(size) + " bytes)", "开发包超过 32 MB，无法读取");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened is caught here. An empty one passes and is refused by Parse,
  // as empty text is not JSON.
  if (!in && !in.eof()) return refused(name, "cannot be read", "开发包 " + name + " 无法读取");
  return Parse(text.str(), name);
}

DevBundle DevBundle::Parse(std::string_view text, const std::string& file) {
  // The UTF-8 byte order mark is three bytes and is no part of the JSON.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const char* unreadable = "开发包无法读取，请用 chatgame-script --bundle 重新生成";
  if (JsonNestingDepth(text, kMaxNesting) > kMaxNesting)
    return refused(file, "is nested deeper than " + std::to_string(kMaxNesting) + " levels", unreadable);
  nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return refused(file, "is not JSON", unreadable);
  if (!document.is_object()) return refused(file, "is not a JSON object", unreadable);
  auto format = document.find("format");
  auto version = document.find("version");
  // A format that is not a string simply compares unequal, so it needs no type test of its own.
  if (format == document.end() || *format != kFormat || version == document.end() || IntOf(*version) != kVersion)
    return refused(file,
                   std::string("is not a developer bundle of format \"") + kFormat + "\" version " +
                       std::to_string(kVersion),
                   "开发包的格式不对，请用当前版本的 chatgame-script 重新生成");
  auto graphs = document.find("graphs");
  if (graphs == document.end() || !graphs->is_array())
    return refused(file, "has no \"graphs\" list", unreadable);

  DevBundle bundle;
  for (size_t i = 0; i < graphs->size(); ++i) {
    const nlohmann::json& item = (*graphs)[i];
    auto name = item.is_object() ? item.find("name") : item.end();
    // The order matters: `name` may be dereferenced only after the item is known to be an object
    // and the key was found.
    if (!item.is_object() || name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      engine::log::Error("Developer bundle {}: entry {} has no name; it is left out", file, i + 1);
      continue;
    }
    Entry entry;
    entry.name = name->get<std::string>();
    auto graph = item.find("graph");
    // Holds `entry` by reference to name the graph in each message, so it is valid within this
    // pass of the loop.
    auto report = [&](std::string_view where, std::string_view message) {
      engine::log::Error("Developer bundle {}: {}{}{}: {}", file, entry.name, where.empty() ? "" : " ", where, message);
    };
    // The graph is turned back into text because the loader takes text; bad UTF-8 would be
    // replaced rather than make dump throw.
    if (graph == item.end()) report("", "no graph");
    else entry.graph = LoadStateGraph(graph->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), entry.name, report);
    bundle.entries.push_back(std::move(entry));
  }
  // Also reached when the list had entries but each was left out for lack of a name.
  if (bundle.entries.empty()) bundle.notice = "开发包里还没有对话";
  engine::log::Info("Developer bundle {}: {} graphs", file, bundle.entries.size());
  return bundle;
}

}  // namespace chatgame
