/*
 * Compiles script text into a level graph and its JSON. CompileScript splits and parses the text,
 * checks the nodes, lets GraphBuilder turn them into graph nodes, and then checks the flow over
 * the edges the builder recorded. The stages append to the same error list, and only a fatal split
 * error stops the run early. Graph nodes keep the order and index of the script nodes, and edges
 * and sources rely on that.
 */
#include "tools/chat_script/script_compiler.h"

#include "tools/chat_script/level_graph_json.h"
#include "tools/chat_script/script_checker.h"
#include "tools/chat_script/script_parser.h"
#include "tools/chat_script/script_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace chat_script {

namespace {

// A writer's mistake can repeat on every line of a long script; past this, more of the
// same helps nobody.
constexpr size_t kMaxErrors = 100;

// Holds references to the script, the file name and the error list, which must outlive it. Build()
// is meant to run once and fills m_Labels and m_Edges; before it, Edges() is empty.
class GraphBuilder {
 public:
  GraphBuilder(const ParsedScript& script, const std::string& file, Diagnostics& out)
      : m_Script(script), m_File(file), m_Out(out) {}

  LevelGraph Build() {
    LevelGraph graph;
    for (const ScriptSetting& s : m_Script.graphSettings) {
      if (s.name == "typeName") {
        graph.typeName = s.value;
        // A typeName alone makes the level Special. An explicit gameType wins wherever it stands,
        // so typeName with 默认类型 stays Default.
        if (!hasGameType()) graph.gameType = LevelKind::Special;
      } else if (s.name == "gameType") {
        graph.gameType = s.value == kGameTypeNames[1] ? LevelKind::Special : LevelKind::Default;
      }
    }
    const auto& nodes = m_Script.nodes;
    std::vector<std::string> labels;
    labels.reserve(nodes.size());
    // Labels are collected from the whole script before any way is resolved, so a jump can point
    // forward. A repeated label keeps its first node, and ways to it lead there.
    for (size_t i = 0; i < nodes.size(); ++i) {
      const ScriptNode& n = nodes[i];
      labels.push_back(n.label);
      if (n.label.empty()) continue;
      if (auto [it, fresh] = m_Labels.emplace(n.label, int(i)); !fresh)
        m_Out.push_back({m_File, n.labelLine,
                         fmt::format("label '{}' is used twice (first on line {})", n.label, nodes[size_t(it->second)].labelLine)});
    }
    std::vector<std::string> ids = NodeIds(labels);
    graph.nodes.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      graph.nodes[i].id = ids[i];
      fill(nodes[i], int(i), graph.nodes[i], ids);
    }
    return graph;
  }

  const std::vector<FlowEdge>& Edges() const { return m_Edges; }

 private:
  bool hasGameType() const {
    return std::any_of(m_Script.graphSettings.begin(), m_Script.graphSettings.end(),
                       [](const ScriptSetting& s) { return s.name == "gameType"; });
  }

  // Resolves a way on and records it; fills the port with the target's id.
  void follow(int from, const Target* target, int ownLine, std::vector<std::string>& port, const std::vector<std::string>& ids) {
    // A missing target or an empty label means the next node in the script, and the way is then
    // reported at `ownLine`.
    FlowEdge edge{from, -1, target && !target->label.empty() ? target->line : ownLine};
    if (target && !target->label.empty()) {
      auto it = m_Labels.find(target->label);
      if (it == m_Labels.end()) m_Out.push_back({m_File, target->line, fmt::format("unknown label '{}'", target->label)});
      else edge.to = it->second;
    } else if (size_t(from) + 1 < m_Script.nodes.size()) {
      edge.to = from + 1;
    } else {
      m_Out.push_back({m_File, ownLine, "the chat runs off the end of the script here without a result"});
    }
    if (edge.to >= 0) port.push_back(ids[size_t(edge.to)]);
    // The edge is recorded even with `to` at -1, so that CheckFlow counts the node as an end and
    // does not report the same gap again as an endless loop.
    m_Edges.push_back(edge);
  }

  // The kinds are tried in order: result, replies, guess, plain message. A result follows nothing
  // and so has no edges.
  void fill(const ScriptNode& s, int index, GraphNode& g, const std::vector<std::string>& ids) {
    g.isMe = s.isMe;
    g.content = s.content;
    if (s.result) {
      g.bubbleType = Bubble::Result;
      g.gameResult = s.outcome;
      (s.outcome == Outcome::Success ? g.winningWord : g.losingWord) = s.word;
    } else if (!s.replies.empty()) {
      g.bubbleType = Bubble::Reply;
      g.optA = s.replies[0].text;
      follow(index, &s.replies[0].target, s.replies[0].line, g.a, ids);
      if (s.replies.size() > 1) {
        g.optB = s.replies[1].text;
        follow(index, &s.replies[1].target, s.replies[1].line, g.b, ids);
      }
    } else if (!s.choices.empty() || s.rightTarget || s.wrongTarget) {
      g.bubbleType = Bubble::Guess;
      for (const ScriptChoice& c : s.choices) g.picOptionDatas.push_back({c.isRight, c.desc});
      // Both answers are followed even if the script names one target or none; the unnamed side
      // goes on to the next node.
      follow(index, s.rightTarget ? &*s.rightTarget : nullptr, s.line, g.right, ids);
      follow(index, s.wrongTarget ? &*s.wrongTarget : nullptr, s.line, g.wrong, ids);
    } else {
      g.bubbleType = Bubble::Message;
      follow(index, s.jump ? &*s.jump : nullptr, s.line, g.exit, ids);
    }
    // Runs after the result's own word is set, so a setting of the same name replaces it. @clue
    // matches no branch and stays out of the graph.
    for (const ScriptSetting& set : s.settings) {
      const std::string& n = set.name;
      if (n == "npcIndex" || n == "stars") {
        int32_t value = 0;
        try {
          value = int32_t(std::stoll(set.value));
        } catch (...) {
          continue;  // reported by the checker
        }
        (n == "stars" ? g.stars : g.npcIndex) = value;
      }
      else if (n == "audioClip") g.audioClip = set.value;
      else if (n == "videoClip") g.videoClip = set.value;
      else if (n == "oAAudioClip") g.oAAudioClip = set.value;
      else if (n == "oBAudioClip") g.oBAudioClip = set.value;
      else if (n == "winningWord") g.winningWord = set.value;
      else if (n == "losingWord") g.losingWord = set.value;
    }
  }

  const ParsedScript& m_Script;
  const std::string& m_File;
  Diagnostics& m_Out;
  std::unordered_map<std::string, int> m_Labels;
  std::vector<FlowEdge> m_Edges;
};

}  // namespace

std::vector<std::string> NodeIds(const std::vector<std::string>& labels) {
  // Labels from the whole script are reserved first, so that a generated id cannot take one that
  // appears further down.
  std::unordered_set<std::string> taken;
  for (const std::string& label : labels)
    if (!label.empty()) taken.insert(label);
  std::vector<std::string> ids;
  ids.reserve(labels.size());
  // The counter only rises, so generated ids never repeat among themselves. The labels "", "n2",
  // "" give n1, n2, n3: the third node finds n2 taken and moves on to 3.
  size_t counter = 1;
  for (const std::string& label : labels) {
    if (!label.empty()) {
      ids.push_back(label);
      continue;
    }
    while (taken.count("n" + std::to_string(counter))) ++counter;
    ids.push_back("n" + std::to_string(counter++));
  }
  return ids;
}

CompileOutput CompileScript(std::string_view bytes, const std::string& file) {
  CompileOutput out;
  SplitLines split = SplitScriptLines(bytes, file);
  if (split.fatal) {
    out.errors.push_back(*split.fatal);
    return out;
  }
  ParsedScript script = ParseScript(split.lines, file, out.errors);
  CheckNodes(script, file, out.errors);
  GraphBuilder builder(script, file, out.errors);
  out.graph = builder.Build();
  out.sources.reserve(script.nodes.size());
  for (const ScriptNode& node : script.nodes) {
    bool clue = std::any_of(node.settings.begin(), node.settings.end(), [](const ScriptSetting& s) { return s.name == "clue"; });
    // One entry per node, at the same index as in graph.nodes. The clue mark is kept here because
    // the graph has no field for it.
    out.sources.push_back({node.line, clue});
  }
  CheckFlow(script.nodes, builder.Edges(), file, out.errors);

  // Equal messages must stand side by side for unique() to drop them, and sorting by line brings
  // them closer. The stable sort keeps messages of one line in the order the stages gave them.
  std::stable_sort(out.errors.begin(), out.errors.end(), [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  out.errors.erase(std::unique(out.errors.begin(), out.errors.end()), out.errors.end());
  // With 250 errors the first 100 by line remain, followed by one closing note placed on the line
  // of the hundredth.
  if (out.errors.size() > kMaxErrors) {
    int last = out.errors[kMaxErrors - 1].line;
    out.errors.resize(kMaxErrors);
    out.errors.push_back({file, last, "too many errors; the rest of the script is not checked"});
  }
  // The graph is filled even when there are errors, but the JSON is written only without them.
  if (out.ok()) out.json = WriteLevelGraphJson(out.graph);
  return out;
}

}  // namespace chat_script
