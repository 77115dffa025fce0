/*
 * Turns a level's JSON text into a StateGraph and reports what is wrong with it to a sink.
 * LoadStateGraph checks the outer shape and the graph's own fields, then hands the node list to
 * the engine's graph loader, which uses makeNode to build a StateNode from an entry. Only a
 * document without a usable outer shape gives no graph; smaller faults are reported and loading
 * goes on.
 */
#include "data/state_graph_loader.h"

#include "engine/graph/graph_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <set>

namespace chatgame {

namespace {

using nlohmann::json;

// Accepts a value by name or by number: with kBubbleTypes, both "猜图" and 2 give the enum value 2.
// On failure `out` is left untouched, and callers rely on that to keep their defaults.
template <class E, size_t N>
bool parseEnum(const json& value, const std::array<const char*, N>& names, E& out) {
  if (value.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (value.get<std::string>() == names[i]) {
        out = E(i);
        return true;
      }
    return false;
  }
  // A number written as 2.0 is floating point to the library and is refused.
  if (value.is_number_integer()) {
    auto n = value.get<long long>();
    if (n < 0 || n >= (long long)N) return false;
    out = E(n);
    return true;
  }
  return false;
}

// A name's position is the enum value it stands for, so these lists must keep the order of their
// enums.
constexpr std::array<const char*, 5> kBubbleTypes{"消息", "带选项的消息", "猜图", "对错题", "结算"};
constexpr std::array<const char*, 2> kGameResults{"成功", "失败"};
constexpr std::array<const char*, 2> kGameTypes{"默认类型", "特殊类型"};

// Holds the fields makeNode reads, and also "id", "exit", "right", "wrong", "a" and "b", which it
// does not read itself. A field newly read there must be added here too, or it is reported as
// ignored although it is used.
const std::set<std::string>& nodeKeys() {
  static const std::set<std::string> keys{
      "id",        "bubbleType", "isMe",       "content",  "optA",         "optB",       "picOptionDatas",
      "gameResult", "losingWord", "winningWord", "npcIndex", "stars",      "videoClip",  "audioClip",
      "oAAudioClip", "oBAudioClip", "exit",     "right",    "wrong",        "a",          "b"};
  return keys;
}

// Reads one optional field into `out`; a value of the wrong type is reported and the
// field keeps its default. Null counts as absent.
class FieldReader {
 public:
  // The object and the sink are kept as references, so both must outlive the reader.
  FieldReader(const json& object, std::string where, const GraphProblemSink& report)
      : m_Object(object), m_Where(std::move(where)), m_Report(report) {}

  void Text(const char* key, std::string& out) {
    if (const json* v = find(key)) {
      if (v->is_string()) out = v->get<std::string>();
      else wrongType(key, "a text");
    }
  }
  void Bool(const char* key, bool& out) {
    if (const json* v = find(key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else wrongType(key, "true or false");
    }
  }
  void Int(const char* key, int32_t& out) {
    if (const json* v = find(key)) {
      if (v->is_number_integer() && v->get<long long>() >= INT32_MIN && v->get<long long>() <= INT32_MAX)
        out = int32_t(v->get<long long>());
      else wrongType(key, "a 32-bit integer");
    }
  }
  const json* find(const char* key) const {
    auto it = m_Object.find(key);
    return it == m_Object.end() || it->is_null() ? nullptr : &*it;
  }
  void Problem(const std::string& message) { m_Report(m_Where, message); }

 private:
  // Called only after find has returned a value for the key, so the pointer used here is not null.
  void wrongType(const char* key, const char* expected) {
    Problem(fmt::format("field '{}' must be {}: {}", key, expected, find(key)->dump()));
  }
  const json& m_Object;
  std::string m_Where;
  const GraphProblemSink& m_Report;
};

std::unique_ptr<engine::GraphNode> makeNode(const json& object, const std::string& id, const GraphProblemSink& report) {
  FieldReader field(object, id, report);
  auto node = std::make_unique<StateNode>(id);
  // The type is settled first, because a node without a known one is dropped; its other fields are
  // then neither read nor reported.
  const json* type = field.find("bubbleType");
  if (!type) {
    field.Problem("node has no 'bubbleType'; it is skipped");
    return nullptr;
  }
  if (!ParseBubbleType(*type, node->bubbleType)) {
    field.Problem(fmt::format("unknown bubbleType {}; the node is skipped", type->dump()));
    return nullptr;
  }
  // Catches misspelled names, which would otherwise leave a field at its default without a word.
  // The node itself is kept.
  for (auto& [key, value] : object.items())
    if (!nodeKeys().count(key)) field.Problem(fmt::format("unknown field '{}' (ignored)", key));

  field.Text("content", node->content);
  field.Bool("isMe", node->isMe);
  field.Text("optA", node->optA);
  field.Text("optB", node->optB);
  field.Text("losingWord", node->losingWord);
  field.Text("winningWord", node->winningWord);
  field.Text("videoClip", node->videoClip);
  field.Text("audioClip", node->audioClip);
  field.Text("oAAudioClip", node->oAAudioClip);
  field.Text("oBAudioClip", node->oBAudioClip);
  field.Int("npcIndex", node->npcIndex);
  field.Int("stars", node->stars);
  // A failed parse leaves gameResult as StateNode set it, so the message is true only while 成功 is
  // the default there.
  if (const json* result = field.find("gameResult"); result && !ParseGameResult(*result, node->gameResult))
    field.Problem(fmt::format("unknown gameResult {}; 成功 is used", result->dump()));
  if (const json* options = field.find("picOptionDatas")) {
    if (!options->is_array()) {
      field.Problem("field 'picOptionDatas' must be a list of choices");
    } else {
      for (size_t i = 0; i < options->size(); ++i) {
        const json& option = (*options)[i];
        auto desc = option.is_object() ? option.find("desc") : option.end();
        // is_object is tested first, so `desc` is not followed when the entry is no object.
        // Messages count entries from 1.
        if (!option.is_object() || desc == option.end() || !desc->is_string()) {
          field.Problem(fmt::format("picOptionDatas entry {} needs a text 'desc'; it is skipped", i + 1));
          continue;
        }
        OptionData data;
        data.desc = desc->get<std::string>();
        auto isRight = option.find("isRight");
        // Only a bad 'desc' drops a choice. Without a usable 'isRight' the choice stays and counts
        // as a wrong answer; null is accepted silently, another type is reported.
        if (isRight != option.end() && !isRight->is_null()) {
          if (isRight->is_boolean()) data.isRight = isRight->get<bool>();
          else field.Problem(fmt::format("picOptionDatas entry {}: 'isRight' must be true or false", i + 1));
        }
        node->picOptionDatas.push_back(std::move(data));
      }
    }
  }
  return node;
}

}  // namespace

bool ParseBubbleType(const json& value, BubbleType& out) { return parseEnum(value, kBubbleTypes, out); }
bool ParseGameResult(const json& value, GameResult& out) { return parseEnum(value, kGameResults, out); }
bool ParseGameType(const json& value, StateGraph::GameType& out) { return parseEnum(value, kGameTypes, out); }

std::shared_ptr<StateGraph> LoadStateGraph(std::string_view jsonText, std::string assetName, const GraphProblemSink& report) {
  json document = json::parse(jsonText, nullptr, false);
  if (document.is_discarded()) {
    report("", "not valid JSON; no graph");
    return nullptr;
  }
  if (!document.is_object()) {
    report("", "a level graph must be a JSON object; no graph");
    return nullptr;
  }
  auto nodes = document.find("nodes");
  if (nodes == document.end() || !nodes->is_array()) {
    report("", "the graph has no 'nodes' list; no graph");
    return nullptr;
  }
  auto graph = std::make_shared<StateGraph>();
  graph->SetName(std::move(assetName));
  // The empty id marks a problem of the graph as a whole, not of one node.
  FieldReader field(document, "", report);
  for (auto& [key, value] : document.items())
    if (key != "gameType" && key != "typeName" && key != "nodes")
      report("", fmt::format("unknown field '{}' (ignored)", key));
  if (const json* type = field.find("gameType"); type && !ParseGameType(*type, graph->gameType))
    report("", fmt::format("unknown gameType {}; 默认类型 is used", type->dump()));
  field.Text("typeName", graph->typeName);

  engine::GraphJsonFormat format;
  // Connections arrive at "enter", the port StartNode inspects to find a node that nothing leads
  // to.
  format.targetPort = "enter";
  engine::LoadGraphNodes(*graph, *nodes, format, makeNode, report);
  // The graph is returned even when its node list is empty; StartNode then gives null, so a caller
  // must allow for that.
  return graph;
}

// "Levels/a.b.json" gives "a.b": the folders go first, so a dot in a folder name does no harm,
// then only the last extension is cut. A name whose only dot comes first, such as ".json", stays
// whole.
std::string AssetNameOf(std::string_view resourcePath) {
  size_t slash = resourcePath.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace chatgame
