/*
 * Writes a LevelGraph as JSON text and reads such text back. Going out, WriteLevelGraphObject lays
 * out the graph's own fields and calls nodeLine for the nodes, which decides what to show while
 * NodeLine places the commas. Coming in, ReadLevelGraphJson parses the document and passes the
 * list entries to readNode, whose NodeReader adds its messages to one shared error list instead of
 * stopping at the first. The two halves have to change together: a new GraphNode field needs a
 * line in nodeLine and one in readNode, or its key is reported as unknown.
 */
#include "tools/chat_script/level_graph_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace chat_script {

namespace {

using nlohmann::json;

// dump() adds the quotes and the escapes; with ASCII escaping off, Chinese text stays readable in
// the output.
std::string quote(const std::string& text) {
  // Text reaching here is valid UTF-8; replace instead of throwing all the same.
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Builds one JSON object as text in the order of the calls. It does not look for repeated keys, so
// the caller must give each key once.
class NodeLine {
 public:
  void Text(const char* key, const std::string& value) { add(key, quote(value)); }
  void Bool(const char* key, bool value) { add(key, value ? "true" : "false"); }
  void Int(const char* key, int32_t value) { add(key, std::to_string(value)); }
  // The value goes in as it is and must already be valid JSON, like the list nodeLine builds for
  // picOptionDatas.
  void Raw(const char* key, const std::string& value) { add(key, value); }
  // An empty port writes no key, and a missing key reads back as an empty port. Targets n2 and n3
  // on exit give "exit": ["n2", "n3"].
  void Targets(const char* key, const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    std::string list = "[";
    for (size_t i = 0; i < ids.size(); ++i) list += (i ? ", " : "") + quote(ids[i]);
    add(key, list + "]");
  }
  std::string Done() { return m_Text + "}"; }

 private:
  void add(const char* key, const std::string& value) {
    // m_Text starts as a lone brace, so a size above 1 means a field is already there and a comma
    // is due.
    m_Text += m_Text.size() > 1 ? ", " : "";
    m_Text += quote(key) + ": " + value;
  }
  std::string m_Text = "{";
};

// The conditions must agree with the defaults in GraphNode: a field may be left out only if its
// absence reads back as the same value. That is why stars is compared with 1 and npcIndex with 0;
// a node with 0 stars does get the key. The enum values index the name tables directly and must
// lie within them.
std::string nodeLine(const GraphNode& n) {
  NodeLine line;
  bool result = n.bubbleType == Bubble::Result;
  line.Text("id", n.id);
  line.Text("bubbleType", kBubbleTypeNames[int(n.bubbleType)]);
  if (!result || n.isMe) line.Bool("isMe", n.isMe);
  if (!result || !n.content.empty()) line.Text("content", n.content);
  if (!n.videoClip.empty()) line.Text("videoClip", n.videoClip);
  if (!n.audioClip.empty()) line.Text("audioClip", n.audioClip);
  if (n.npcIndex != 0) line.Int("npcIndex", n.npcIndex);
  // A node with a single reply still writes optB, as an empty text.
  if (n.bubbleType == Bubble::Reply || !n.optA.empty()) line.Text("optA", n.optA);
  if (n.bubbleType == Bubble::Reply || !n.optB.empty()) line.Text("optB", n.optB);
  if (n.bubbleType == Bubble::Guess || !n.picOptionDatas.empty()) {
    std::string list = "[";
    for (size_t i = 0; i < n.picOptionDatas.size(); ++i) {
      const PictureChoice& c = n.picOptionDatas[i];
      list += (i ? ", " : "") + std::string("{\"isRight\": ") + (c.isRight ? "true" : "false") +
              ", \"desc\": " + quote(c.desc) + "}";
    }
    line.Raw("picOptionDatas", list + "]");
  }
  if (result || n.gameResult != Outcome::Success) line.Text("gameResult", kGameResultNames[int(n.gameResult)]);
  if (!n.losingWord.empty()) line.Text("losingWord", n.losingWord);
  if (!n.winningWord.empty()) line.Text("winningWord", n.winningWord);
  line.Targets("exit", n.exit);
  line.Targets("right", n.right);
  line.Targets("wrong", n.wrong);
  line.Targets("a", n.a);
  line.Targets("b", n.b);
  if (!n.oAAudioClip.empty()) line.Text("oAAudioClip", n.oAAudioClip);
  if (!n.oBAudioClip.empty()) line.Text("oBAudioClip", n.oBAudioClip);
  if (n.stars != 1) line.Int("stars", n.stars);
  return line.Done();
}

// ---- strict reading ----

template <size_t N>
bool enumValue(const json& v, const char* const (&names)[N], int& out) {
  // Takes the stored name or its position: "猜图" and 2 both give 2 for the bubble types, while 5
  // and 2.0 fail. On failure `out` keeps its value, so the caller must set a fallback first.
  if (v.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (v.get_ref<const std::string&>() == names[i]) return out = int(i), true;
    return false;
  }
  if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < (long long)N)
    return out = int(v.get<long long>()), true;
  return false;
}

// Reads the fields of one node and remembers which keys were asked for. The object and the error
// list are held by reference and must outlive the reader. A value of the wrong type adds a message
// and leaves the field at its default, so one pass can report several mistakes.
class NodeReader {
 public:
  NodeReader(const json& object, std::string where, std::vector<std::string>& errors)
      : m_Object(object), m_Where(std::move(where)), m_Errors(errors) {}

  void Text(const char* key, std::string& out) {
    if (const json* v = find(key)) {
      if (v->is_string()) out = v->get<std::string>();
      else problem(fmt::format("'{}' must be a text", key));
    }
  }
  void Bool(const char* key, bool& out) {
    if (const json* v = find(key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else problem(fmt::format("'{}' must be true or false", key));
    }
  }
  void Int(const char* key, int32_t& out) {
    if (const json* v = find(key)) {
      if (v->is_number_integer() && v->get<long long>() >= INT32_MIN && v->get<long long>() <= INT32_MAX)
        out = int32_t(v->get<long long>());
      else problem(fmt::format("'{}' must be a 32-bit whole number", key));
    }
  }
  void Targets(const char* key, std::vector<std::string>& out) {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_array()) return problem(fmt::format("port '{}' must be a list of node ids", key));
    for (const json& id : *v) {
      if (id.is_string()) out.push_back(id.get<std::string>());
      else problem(fmt::format("port '{}' holds something that is not a node id", key));
    }
  }
  // Marks the key as seen even when it is absent, and treats null as absent.
  const json* find(const char* key) {
    m_Seen.insert(key);
    auto it = m_Object.find(key);
    return it == m_Object.end() || it->is_null() ? nullptr : &*it;
  }
  void problem(const std::string& message) { m_Errors.push_back(m_Where + message); }
  // Must run after the last read, since a key nobody has asked for yet would be reported as
  // unknown.
  void UnknownKeys() {
    for (auto& [key, value] : m_Object.items())
      if (!m_Seen.count(key)) problem(fmt::format("unknown field '{}'", key));
  }

 private:
  const json& m_Object;
  std::string m_Where;
  std::vector<std::string>& m_Errors;
  std::set<std::string> m_Seen;
};

// Appends one node, or none when the entry is not an object or lacks a non-empty text id, so
// graph.nodes can be shorter than the JSON list. After other mistakes the node is still appended.
// Messages that cannot name an id count nodes from 1.
void readNode(const json& object, size_t index, LevelGraph& graph, std::vector<std::string>& errors) {
  if (!object.is_object()) return errors.push_back(fmt::format("node {} is not an object", index + 1));
  auto id = object.find("id");
  if (id == object.end() || !id->is_string() || id->get<std::string>().empty())
    return errors.push_back(fmt::format("node {} has no id", index + 1));
  GraphNode n;
  n.id = id->get<std::string>();
  NodeReader r(object, fmt::format("node '{}': ", n.id), errors);
  // The id was read above because the message prefix needs it; this call only marks the key as
  // seen.
  r.find("id");
  int value = 0;
  if (const json* type = r.find("bubbleType"); !type || !enumValue(*type, kBubbleTypeNames, value))
    r.problem("no known bubbleType");
  n.bubbleType = Bubble(value);
  r.Bool("isMe", n.isMe);
  r.Text("content", n.content);
  r.Text("videoClip", n.videoClip);
  r.Text("audioClip", n.audioClip);
  r.Int("npcIndex", n.npcIndex);
  r.Text("optA", n.optA);
  r.Text("optB", n.optB);
  if (const json* options = r.find("picOptionDatas")) {
    if (!options->is_array()) r.problem("'picOptionDatas' must be a list");
    else
      for (const json& o : *options) {
        PictureChoice choice;
        auto desc = o.is_object() ? o.find("desc") : o.end();
        auto isRight = o.is_object() ? o.find("isRight") : o.end();
        // The sizes match only if the object holds nothing besides these two keys: with an extra
        // "note" it has 3 members against 1 + 1 found, and the choice is refused.
        bool known = o.is_object() && o.size() == size_t(desc != o.end()) + size_t(isRight != o.end());
        if (!known || desc == o.end() || !desc->is_string() || (isRight != o.end() && !isRight->is_boolean())) {
          r.problem("a picture choice must be {\"isRight\": true|false, \"desc\": text}");
          continue;
        }
        choice.desc = desc->get<std::string>();
        choice.isRight = isRight != o.end() && isRight->get<bool>();
        n.picOptionDatas.push_back(std::move(choice));
      }
  }
  // The variable still holds the bubble type. Without the reset, a result (4) that has no
  // gameResult would become Outcome(4).
  value = 0;
  if (const json* result = r.find("gameResult"); result && !enumValue(*result, kGameResultNames, value))
    r.problem("unknown gameResult");
  n.gameResult = Outcome(value);
  r.Text("losingWord", n.losingWord);
  r.Text("winningWord", n.winningWord);
  r.Targets("exit", n.exit);
  r.Targets("right", n.right);
  r.Targets("wrong", n.wrong);
  r.Targets("a", n.a);
  r.Targets("b", n.b);
  r.Text("oAAudioClip", n.oAAudioClip);
  r.Text("oBAudioClip", n.oBAudioClip);
  r.Int("stars", n.stars);
  r.UnknownKeys();
  graph.nodes.push_back(std::move(n));
}

}  // namespace

// The opening brace gets no padding, because the embedding text has already placed it on its line.
std::string WriteLevelGraphObject(const LevelGraph& graph, int indent) {
  std::string pad(size_t(indent), ' ');
  std::string out = "{\n";
  out += pad + "  \"gameType\": " + quote(kGameTypeNames[int(graph.gameType)]) + ",\n";
  out += pad + "  \"typeName\": " + quote(graph.typeName) + ",\n";
  out += pad + "  \"nodes\": [";
  for (size_t i = 0; i < graph.nodes.size(); ++i) out += (i ? ",\n" : "\n") + pad + "    " + nodeLine(graph.nodes[i]);
  out += graph.nodes.empty() ? "]\n" : "\n" + pad + "  ]\n";
  out += pad + "}";
  return out;
}

std::string WriteLevelGraphJson(const LevelGraph& graph) { return WriteLevelGraphObject(graph, 0) + "\n"; }

GraphReadResult ReadLevelGraphJson(std::string_view jsonText) {
  GraphReadResult result;
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
  // catches.
  json document = json::parse(jsonText, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    result.errors.push_back("not a JSON object");
    return result;
  }
  for (auto& [key, value] : document.items())
    if (key != "gameType" && key != "typeName" && key != "nodes") result.errors.push_back(fmt::format("unknown field '{}'", key));
  int kind = 0;
  if (auto type = document.find("gameType"); type != document.end() && !type->is_null() && !enumValue(*type, kGameTypeNames, kind))
    result.errors.push_back("unknown gameType");
  result.graph.gameType = LevelKind(kind);
  if (auto name = document.find("typeName"); name != document.end() && !name->is_null()) {
    if (name->is_string()) result.graph.typeName = name->get<std::string>();
    else result.errors.push_back("'typeName' must be a text");
  }
  auto nodes = document.find("nodes");
  // A null or missing list is an error here, unlike the two fields above. The early return leaves
  // `ok` at its initial false.
  if (nodes == document.end() || !nodes->is_array()) {
    result.errors.push_back("no 'nodes' list");
    return result;
  }
  std::set<std::string> ids;
  for (size_t i = 0; i < nodes->size(); ++i) {
    readNode((*nodes)[i], i, result.graph, result.errors);
    if (result.graph.nodes.size() == ids.size() + 1 && !ids.insert(result.graph.nodes.back().id).second)
      result.errors.push_back(fmt::format("node '{}': the id is used twice", result.graph.nodes.back().id));
  }
  result.ok = result.errors.empty();
  return result;
}

}  // namespace chat_script
