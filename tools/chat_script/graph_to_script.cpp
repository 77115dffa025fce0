/*
 * Turns a level graph into script text and, when starting from JSON, compiles that text again to
 * prove that nothing was lost. ScriptWriter indexes the ids, resolves where each node leads,
 * decides which lines need labels, and then writes the header and the nodes in graph order. The
 * order matters, since writing a node relies on the targets and labels found before. Problems are
 * collected as messages, so one pass can report several.
 */
#include "tools/chat_script/graph_to_script.h"

#include "tools/chat_script/level_graph_json.h"
#include "tools/chat_script/script_compiler.h"
#include "tools/chat_script/script_parser.h"
#include "tools/chat_script/script_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>
#include <unordered_set>

namespace chat_script {

namespace {

// Serves one Write call, since the index, text and errors are kept in members and never cleared.
class ScriptWriter {
 public:
  explicit ScriptWriter(const LevelGraph& graph) : m_Graph(graph) {}

  ConvertOutput Write() {
    const auto& nodes = m_Graph.nodes;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (!m_Index.emplace(nodes[i].id, int(i)).second) problem(nodes[i], "the id is used twice");
    // Stops at repeated ids, because a port leading to such an id would have no single target.
    if (!m_Out.ok()) return m_Out;
    chooseLabels();
    header();
    for (size_t i = 0; i < nodes.size(); ++i) node(int(i));
    // The text is set even when later steps found problems, so callers must check ok() before
    // using it.
    m_Out.script = m_Text;
    return m_Out;
  }

 private:
  void problem(const GraphNode& n, const std::string& message) {
    m_Out.errors.push_back(fmt::format("node '{}': {}", n.id, message));
  }

  // The one target of a port, or -1 with the problem said.
  int target(const GraphNode& n, const char* port, const std::vector<std::string>& ids) {
    if (ids.size() != 1) {
      problem(n, ids.empty() ? fmt::format("port '{}' leads nowhere", port)
                             : fmt::format("port '{}' has {} targets; a script gives one", port, ids.size()));
      return -1;
    }
    auto it = m_Index.find(ids[0]);
    if (it == m_Index.end()) {
      problem(n, fmt::format("port '{}' leads to '{}', which does not exist", port, ids[0]));
      return -1;
    }
    return it->second;
  }

  // The ports a node of its kind follows, as (port name, targets).
  static std::vector<std::pair<const char*, const std::vector<std::string>*>> ports(const GraphNode& n) {
    // The order here is a contract with node(), which reads targets by position: for a guess, 0 is
    // right and 1 is wrong. A reply with an empty optB has one port only.
    switch (n.bubbleType) {
      case Bubble::Message: return {{"exit", &n.exit}};
      case Bubble::Reply:
        if (n.optB.empty()) return {{"a", &n.a}};
        return {{"a", &n.a}, {"b", &n.b}};
      case Bubble::Guess: return {{"right", &n.right}, {"wrong", &n.wrong}};
      default: return {};
    }
  }

  // A way on is written out only where it is not simply the next line; those targets and
  // every line whose id the numbering would not give again carry a label.
  void chooseLabels() {
    const auto& nodes = m_Graph.nodes;
    m_Labelled.assign(nodes.size(), 0);
    m_Targets.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].bubbleType == Bubble::TrueFalse) problem(nodes[i], "a 对错题 node cannot be written: the game cannot continue from it");
      for (auto [port, ids] : ports(nodes[i])) {
        int to = target(nodes[i], port, *ids);
        // A failed target is stored too, as -1, so positions keep matching the ports.
        m_Targets[i].push_back(to);
        // The next line needs no arrow: node 2 leading to node 3 sets nothing, while node 2
        // leading to node 5 labels node 5.
        if (to >= 0 && size_t(to) != i + 1) m_Labelled[size_t(to)] = 1;
      }
    }
    // All jump targets must be known before numbering starts, since automatic numbers skip ids
    // already used as labels.
    std::unordered_set<std::string> taken;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (m_Labelled[i]) taken.insert(nodes[i].id);
    // Replays the automatic numbering to find the ids it would give anyway. With ids n1, x, n2 and
    // no jumps, n1 matches and moves the counter to 2, x does not match n2 and gets a label, and
    // n2 then matches and stays bare.
    size_t counter = 1;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (m_Labelled[i]) continue;
      while (taken.count("n" + std::to_string(counter))) ++counter;
      if (nodes[i].id == "n" + std::to_string(counter)) {
        ++counter;
        continue;
      }
      m_Labelled[i] = 1;
      taken.insert(nodes[i].id);
    }
    for (size_t i = 0; i < nodes.size(); ++i)
      if (m_Labelled[i] && !IsLabel(nodes[i].id))
        problem(nodes[i], "the id cannot be a label (one word, at most 40 characters)");
  }

  void header() {
    // The kind is written only where the type name alone would not show it: a default chat with a
    // name, or a special one without. A special chat with a name needs just @typeName.
    bool special = m_Graph.gameType == LevelKind::Special;
    if (!special && !m_Graph.typeName.empty()) line("@gameType 默认类型");
    if (special && m_Graph.typeName.empty()) line("@gameType 特殊类型");
    if (!m_Graph.typeName.empty()) line("@typeName " + Escape(m_Graph.typeName));
    if (!m_Text.empty()) m_Text += "\n";
  }

  void line(const std::string& text) { m_Text += text + "\n"; }

  // A text as it can stand in a script: no blanks at its ends, nothing the script cannot hold.
  std::string text(const GraphNode& n, const std::string& value, const char* what, bool mayBeEmpty = false) {
    // Reports the first problem of a value only, and still returns the escaped text so that the
    // remaining fields and nodes are checked in the same pass.
    if (value.empty() && !mayBeEmpty) problem(n, fmt::format("{} is empty", what));
    else if (TrimBlanks(value) != value) problem(n, fmt::format("{} starts or ends with blanks", what));
    else if (std::string why = TextProblem(value); !why.empty()) problem(n, fmt::format("{}: {}", what, why));
    return Escape(value);
  }

  std::string way(int node, int to) {
    // Empty means no arrow is written, either because the target is the following line or because
    // it was not found and has been reported.
    if (to < 0 || to == node + 1) return {};
    return m_Graph.nodes[size_t(to)].id;
  }

  void node(int i) {
    const GraphNode& n = m_Graph.nodes[size_t(i)];
    bool labelled = m_Labelled[size_t(i)];
    // Blank lines set off labelled nodes and whatever follows a result.
    if (i > 0 && (labelled || m_Graph.nodes[size_t(i) - 1].bubbleType == Bubble::Result)) m_Text += "\n";
    if (labelled) line(":: " + n.id);
    const auto& targets = m_Targets[size_t(i)];
    if (n.bubbleType == Bubble::Result) {
      bool success = n.gameResult == Outcome::Success;
      std::string word = text(n, success ? n.winningWord : n.losingWord, "the result text", true);
      line(std::string(success ? "成功" : "失败") + (word.empty() ? "" : "：" + word));
      // A result shows only the word of its own outcome; the other one is kept as a field so that
      // converting back does not lose it.
      const std::string& other = success ? n.losingWord : n.winningWord;
      if (!other.empty()) line(std::string("  @") + (success ? "losingWord " : "winningWord ") + text(n, other, "the result text"));
    } else {
      std::string content = text(n, n.content, "the message");
      // A message from the other side has no prefix, so one that would read as script syntax gets
      // a backslash in front.
      if (n.isMe) line("我：" + content);
      else line(ReadsAsPlainMessage(content) ? content : "\\" + content);
    }
    switch (n.bubbleType) {
      case Bubble::Message:
        if (std::string to = way(i, targets[0]); !to.empty()) line("  -> " + to);
        break;
      case Bubble::Reply:
        for (size_t r = 0; r < targets.size(); ++r) {
          std::string to = way(i, targets[r]);
          line("  - " + text(n, r == 0 ? n.optA : n.optB, "a reply") + (to.empty() ? "" : " -> " + to));
        }
        break;
      case Bubble::Guess:
        for (const PictureChoice& c : n.picOptionDatas) line(std::string(c.isRight ? "  答案：" : "  选：") + text(n, c.desc, "a picture choice"));
        if (std::string to = way(i, targets[0]); !to.empty()) line("  答对 -> " + to);
        if (std::string to = way(i, targets[1]); !to.empty()) line("  答错 -> " + to);
        break;
      default: break;
    }
    // 0 for npcIndex and 1 for stars are left unwritten; other values get a field line.
    if (n.npcIndex != 0) line("  @npcIndex " + std::to_string(n.npcIndex));
    if (n.stars != 1) line("  @stars " + std::to_string(n.stars));
    if (!n.audioClip.empty()) line("  @audioClip " + text(n, n.audioClip, "audioClip"));
    if (!n.videoClip.empty()) line("  @videoClip " + text(n, n.videoClip, "videoClip"));
    if (!n.oAAudioClip.empty()) line("  @oAAudioClip " + text(n, n.oAAudioClip, "oAAudioClip"));
    if (!n.oBAudioClip.empty()) line("  @oBAudioClip " + text(n, n.oBAudioClip, "oBAudioClip"));
  }

  const LevelGraph& m_Graph;
  ConvertOutput m_Out;
  std::string m_Text;
  std::unordered_map<std::string, int> m_Index;
  // One flag per node, set when its line must carry its id as a label.
  std::vector<char> m_Labelled;
  // For each node, the positions its ports lead to, in the order ports() gives them, with -1 for a
  // target that was not found.
  std::vector<std::vector<int>> m_Targets;
};

// The first field in which two canonical graph files differ, said as the converter's problem.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  using nlohmann::json;
  // Parsing without exceptions yields a discarded value on bad input, which falls back to the
  // general message.
  json a = json::parse(expected, nullptr, false), b = json::parse(actual, nullptr, false);
  if (a.is_discarded() || b.is_discarded()) return "the compiled graph differs";
  for (const char* key : {"gameType", "typeName"})
    if (a[key] != b[key]) return fmt::format("'{}' would change", key);
  const json& x = a["nodes"];
  const json& y = b["nodes"];
  if (x.size() != y.size()) return fmt::format("the script would have {} nodes instead of {}", y.size(), x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    // Finds the first node that differs and names a field of the expected graph that is missing or
    // changed. If the new node only has extra fields, the message after the loop over fields is
    // used.
    if (x[i] == y[i]) continue;
    for (auto& [key, value] : x[i].items())
      if (!y[i].contains(key) || y[i][key] != value)
        return fmt::format("node '{}': '{}' cannot be said in a script", x[i].value("id", "?"), key);
    return fmt::format("node '{}' would change", x[i].value("id", "?"));
  }
  return "the compiled graph differs";
}

}  // namespace

ConvertOutput GraphToScript(const LevelGraph& graph) { return ScriptWriter(graph).Write(); }

ConvertOutput JsonToScript(std::string_view jsonText, const std::string& scriptName) {
  ConvertOutput out;
  GraphReadResult read = ReadLevelGraphJson(jsonText);
  if (!read.ok) {
    out.errors = std::move(read.errors);
    return out;
  }
  // Compiling back makes sense only for a script written without problems, hence the early return.
  out = GraphToScript(read.graph);
  if (!out.ok()) return out;
  CompileOutput back = CompileScript(out.script, scriptName);
  for (const Diagnostic& d : back.errors) out.errors.push_back("the script does not compile: " + d.ToString());
  if (!out.ok()) return out;
  // The expected text is written anew from the graph that was read, so key order and spacing in
  // the input file cannot count as differences.
  std::string expected = WriteLevelGraphJson(read.graph);
  if (back.json != expected) out.errors.push_back(firstDifference(expected, back.json));
  return out;
}

}  // namespace chat_script
