/*
 * Checks a parsed script and appends what it finds to the caller's Diagnostics, changing nothing
 * else. CheckNodes looks at the graph settings and then at each node by itself: its jump, choices,
 * replies and settings. CheckFlow works on the edges between the nodes, so it can run only after
 * the ways on have been resolved to node indices. Both carry on after a finding, so that one run
 * can report many.
 */
#include "tools/chat_script/script_checker.h"

#include "tools/chat_script/reply_width.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace chat_script {

namespace {

// Both numbers in the message are in ems, that is in full-width characters. In a room of 872 px,
// 16 Chinese characters take 880 px, more than 872.5, and floor(872.5 / 55) gives 15 that fit.
void checkWidth(const std::string& text, float room, const char* button, int line, const std::string& file,
                Diagnostics& out) {
  float width = ReplyLineWidth(text);
  if (width <= room + kFitSlack) return;
  int fit = int(std::floor((room + kFitSlack) / kReplyTypeSize));
  out.push_back({file, line,
                 fmt::format("text too long for {}: {:.1f} characters wide, {} fit", button, width / kReplyTypeSize, fit)});
}

bool wholeNumber(const std::string& value) {
  // The longest 32-bit value, -2147483648, has 11 characters. The limit also keeps std::stoll
  // below from overflowing and throwing; 2147483648 gets through to the range test and fails
  // there.
  if (value.empty() || value.size() > 11) return false;
  size_t i = value[0] == '-' ? 1 : 0;
  if (i == value.size()) return false;
  for (; i < value.size(); ++i)
    if (value[i] < '0' || value[i] > '9') return false;
  long long n = std::stoll(value);
  return n >= INT32_MIN && n <= INT32_MAX;
}

void checkSettings(const ScriptNode& node, const std::string& file, Diagnostics& out) {
  // Setting name to the line that gave it first, for the message about a repeat.
  std::map<std::string, int> seen;
  for (const ScriptSetting& s : node.settings) {
    auto say = [&](std::string message) { out.push_back({file, s.line, std::move(message)}); };
    const std::string& n = s.name;
    bool number = n == "npcIndex" || n == "stars";
    bool clip = n == "audioClip" || n == "videoClip" || n == "oAAudioClip" || n == "oBAudioClip";
    bool word = n == "winningWord" || n == "losingWord";
    if (n == "clue") {
      // A mark for the story check, kept out of the graph; any text after it is a note.
      if (auto [it, fresh] = seen.emplace(n, s.line); !fresh) say(fmt::format("@clue is already given (line {})", it->second));
      else if (node.result) say("@clue belongs to the line of chat that gives the clue away, not to a result");
      else if (std::string problem = TextProblem(s.value); !problem.empty()) say(problem);
      continue;
    }
    // Unknown names are refused before they enter `seen`, so a repeated unknown setting is called
    // unknown both times.
    if (!number && !clip && !word) {
      say(n.empty() ? "a setting needs a name: @name value" : fmt::format("unknown setting '@{}'", n));
      continue;
    }
    if (auto [it, fresh] = seen.emplace(n, s.line); !fresh) {
      say(fmt::format("@{} is already given (line {})", n, it->second));
      continue;
    }
    if (number && !wholeNumber(s.value)) say(fmt::format("@{} needs a whole number", n));
    if (!number && s.value.empty()) say(fmt::format("@{} needs a value", n));
    if (std::string problem = TextProblem(s.value); !problem.empty()) say(problem);
    if (n == "oAAudioClip" && node.replies.empty()) say("@oAAudioClip belongs to a message with replies");
    if (n == "oBAudioClip" && node.replies.size() < 2) say("@oBAudioClip belongs to a message with two replies");
    if (word && !node.result) say(fmt::format("@{} belongs to a result (成功 or 失败)", n));
    // A result's own word fills winningWord on success and losingWord on failure, so only the
    // setting of the same side clashes with it. @losingWord on a success is accepted.
    if (word && node.result && !node.word.empty() &&
        (n == "winningWord") == (node.outcome == Outcome::Success))
      say(fmt::format("@{} repeats the text given on line {}", n, node.line));
  }
}

}  // namespace

void CheckNodes(const ParsedScript& script, const std::string& file, Diagnostics& out) {
  std::map<std::string, int> graphSeen;
  for (const ScriptSetting& s : script.graphSettings) {
    auto say = [&](std::string message) { out.push_back({file, s.line, std::move(message)}); };
    // The chain gives at most one message per setting, and a repeat is not checked any further.
    if (auto [it, fresh] = graphSeen.emplace(s.name, s.line); !fresh) say(fmt::format("@{} is already given (line {})", s.name, it->second));
    else if (s.name == "gameType" && s.value != kGameTypeNames[0] && s.value != kGameTypeNames[1])
      say("@gameType is 默认类型 or 特殊类型");
    else if (s.name == "typeName" && s.value.empty()) say("@typeName needs the class icon's name");
    else if (std::string problem = TextProblem(s.value); !problem.empty()) say(problem);
  }

  for (const ScriptNode& node : script.nodes) {
    auto say = [&](int line, std::string message) { out.push_back({file, line, std::move(message)}); };
    // A target for either answer makes the node a guess even without choices, which is how a guess
    // with no choices gets reported. The compiler uses the same condition to pick the bubble type,
    // so the two must stay alike.
    bool guess = !node.choices.empty() || node.rightTarget || node.wrongTarget;
    // The compiler follows `jump` only for a plain message; on a node with replies or choices it
    // would be dropped without a word.
    if (!node.replies.empty() && node.jump)
      say(node.jump->line, "a message with replies continues through them: give a reply its target (- text -> label)");
    if (guess && node.jump) say(node.jump->line, "a picture guess continues with 答对 -> label or 答错 -> label");
    if (guess) {
      size_t count = node.choices.size();
      bool anyRight = std::any_of(node.choices.begin(), node.choices.end(), [](const ScriptChoice& c) { return c.isRight; });
      if (count == 0) say(node.line, "a picture guess without choices: add its 选：… and 答案：… lines");
      else if (count < 3) say(node.line, fmt::format("a picture guess needs 3 or 4 choices (this one has {})", count));
      if (count > 0 && !anyRight) say(node.line, "a picture guess without a right answer: mark it 答案：…");
      // Four choices share a grid two to a row, so each label has 368 px instead of 872 px.
      float room = count == 4 ? kGridReplyRoom : kWideReplyRoom;
      const char* button = count == 4 ? "a picture-choice button (four share two rows)" : "a reply button";
      for (const ScriptChoice& c : node.choices) checkWidth(c.desc, room, button, c.line, file, out);
    }
    for (const ScriptReply& r : node.replies) checkWidth(r.text, kWideReplyRoom, "a reply button", r.line, file, out);
    checkSettings(node, file, out);
  }
}

// Edge ends are node indices and `from` must be a valid one, as it is used to index without a
// check. An empty script returns before nodes[0] is touched.
void CheckFlow(const std::vector<ScriptNode>& nodes, const std::vector<FlowEdge>& edges, const std::string& file,
               Diagnostics& out) {
  auto say = [&](int line, std::string message) { out.push_back({file, line, std::move(message)}); };
  const int n = int(nodes.size());
  if (n == 0) return say(1, "the script has no lines of chat");
  if (nodes[0].result) say(nodes[0].line, "the chat cannot begin with a result");

  const size_t count = nodes.size();
  std::vector<std::vector<int>> next(count), previous(count);
  std::vector<char> dangling(count, 0);
  for (const FlowEdge& e : edges) {
    // A way without a target joins neither list; its node is only marked, and later counts as an
    // end.
    if (e.to < 0) {
      dangling[size_t(e.from)] = 1;
      continue;
    }
    next[size_t(e.from)].push_back(e.to);
    previous[size_t(e.to)].push_back(e.from);
    if (e.to == 0) say(e.line, "nothing may lead back to the first line: the game starts at the one line nothing leads to");
  }

  // Every walk is iterative: a 4 MB script of one long chain must not overflow the stack.
  auto spread = [](const std::vector<std::vector<int>>& links, std::vector<char>& marked, std::vector<int> from) {
    // Marks whatever can be reached over `links`. The starting nodes must be marked by the caller.
    // A node is marked before it is pushed, so it is pushed once at most and loops come to an end.
    while (!from.empty()) {
      int at = from.back();
      from.pop_back();
      for (int to : links[size_t(at)])
        if (!marked[size_t(to)]) {
          marked[size_t(to)] = 1;
          from.push_back(to);
        }
    }
  };

  std::vector<char> reached(count, 0);
  reached[0] = 1;
  spread(next, reached, {0});

  // Unreachable lines: name the first line of each unreachable part once, starting from
  // the lines that nothing at all leads to, then whatever loops are left.
  std::vector<char> covered = reached;
  // Pass 0 takes only nodes without any predecessor. For an unreachable chain 5, 6, 7 it names 5
  // and covers the rest. In an unreachable loop 5, 6, 5 both have predecessors, so pass 1 names 5,
  // the first in script order.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      if (covered[size_t(i)] || (pass == 0 && !previous[size_t(i)].empty())) continue;
      say(nodes[size_t(i)].line, "unreachable: no path from the first line leads here");
      covered[size_t(i)] = 1;
      spread(next, covered, {i});
    }

  // Lines from which a result can be reached (a way that leads nowhere counts as an end:
  // it is reported already).
  std::vector<char> ends(count, 0);
  std::vector<int> seeds;
  for (int i = 0; i < n; ++i)
    if (nodes[size_t(i)].result || dangling[size_t(i)]) {
      ends[size_t(i)] = 1;
      seeds.push_back(i);
    }
  // Walking the links backwards from the ends marks each node that has some path to one.
  spread(previous, ends, std::move(seeds));

  // Every loop without a way out has a way back up the script: name that one.
  for (const FlowEdge& e : edges) {
    // Going round a loop, the index must fall or stay the same at least once. In 3, 4, 5, 3 only
    // the edge from 5 to 3 passes this test; a node leading to itself passes too.
    if (e.to < 0 || e.to > e.from) continue;
    if (reached[size_t(e.from)] && !ends[size_t(e.from)] && !ends[size_t(e.to)])
      say(e.line, fmt::format("this loops back to line {}, and the loop never reaches a result", nodes[size_t(e.to)].line));
  }
}

}  // namespace chat_script
