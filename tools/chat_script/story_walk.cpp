/*
 * Turns a level graph into index-based edges and measures it in separate passes. The constructor
 * links the lines in both directions. Walk then floods forward for reachability and backward for
 * winnability, spreads ending sets and clue marks until they settle, enumerates the successful
 * runs and plays two fixed button strategies. The passes only read the shared edge lists, but the
 * run count also needs the decisions Walk has collected before it. Edges of wrong guesses stay out
 * of the fair figures and matter only to the clue check and the picture-button walk.
 */
#include "tools/chat_script/story_walk.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace chat_script {

namespace {

// A chat of a few dozen lines has a few hundred runs; a pathological one could have more
// than anyone wants to count.
constexpr long kMaxWalkSteps = 2'000'000;

enum class Way { Plain, ReplyA, ReplyB, Right, Wrong };

struct Edge {
  int to = -1;
  Way way = Way::Plain;
};

class Walker {
 public:
  // Keeps references to both arguments, so they must outlive the walker. If two lines share an id,
  // emplace keeps the first, and connections to that id lead there.
  Walker(const LevelGraph& graph, const std::vector<NodeSource>& sources) : m_Graph(graph), m_Sources(sources) {
    const size_t n = graph.nodes.size();
    std::unordered_map<std::string, int> index;
    for (size_t i = 0; i < n; ++i) index.emplace(graph.nodes[i].id, int(i));
    m_Out.resize(n);
    m_In.resize(n);
    // Records a connection at both ends, so the backward passes see the same edges as the forward
    // ones. An empty port or an unknown id adds nothing, which leaves the line a dead end on that
    // port.
    auto link = [&](size_t from, const std::vector<std::string>& port, Way way) {
      if (port.empty()) return;
      auto it = index.find(port.front());  // the game follows the first connection only
      if (it == index.end()) return;
      m_Out[from].push_back({it->second, way});
      m_In[size_t(it->second)].push_back({int(from), way});
    };
    for (size_t i = 0; i < n; ++i) {
      const GraphNode& node = graph.nodes[i];
      switch (node.bubbleType) {
        case Bubble::Message: link(i, node.exit, Way::Plain); break;
        // Reply A must be linked before reply B: Walk reads edge 0 as A and edge 1 as B once both
        // exist.
        case Bubble::Reply:
          link(i, node.a, Way::ReplyA);
          if (!node.optB.empty()) link(i, node.b, Way::ReplyB);
          break;
        case Bubble::Guess:
          link(i, node.right, Way::Right);
          link(i, node.wrong, Way::Wrong);
          break;
        default: break;
      }
    }
    m_Start = 0;
    for (size_t i = 0; i < n; ++i)
      if (m_In[i].empty()) {
        m_Start = int(i);
        break;
      }
  }

  StoryWalk Walk() {
    StoryWalk w;
    // The passes below index m_Start without a check, so an empty graph has to leave here with the
    // default figures.
    if (m_Graph.nodes.empty()) return w;
    const size_t n = m_Graph.nodes.size();
    // `fair` holds what right guesses can reach and feeds the endings and decisions; `any` adds
    // the ways through a wrong guess, since a later guess reached that way needs its clue too.
    std::vector<char> fair = reach(false), any = reach(true);
    std::vector<char> canWin = winnable();
    std::vector<std::vector<uint64_t>> ends = endings();

    std::set<std::string> texts;
    for (size_t i = 0; i < n; ++i) {
      const GraphNode& node = m_Graph.nodes[i];
      if (!fair[i]) continue;
      if (node.bubbleType == Bubble::Result) {
        if (node.gameResult == Outcome::Success) {
          w.successEndings.push_back(int(i));
          texts.insert(node.winningWord);
        } else {
          w.failures.push_back(int(i));
        }
      }
      if (node.bubbleType == Bubble::Guess) w.guesses.push_back(int(i));
      // With fewer than two connected replies there is nothing to compare, and edge 0 might even
      // be reply B.
      if (node.bubbleType != Bubble::Reply || m_Out[i].size() < 2) continue;
      size_t a = size_t(m_Out[i][0].to), b = size_t(m_Out[i][1].to);
      // Different sets of endings make a decision, even if both sides can win: A leading to one
      // success and B to another counts here but not as deciding below.
      if (ends[a] != ends[b]) w.decisions.push_back(int(i));
      if (canWin[i] && canWin[a] != canWin[b]) w.deciding.push_back({int(i), canWin[a] ? 0 : 1});
    }
    w.successTexts = int(texts.size());
    w.uncluedGuesses = unclued(any);
    // Must follow the loop above, because runs() reads w.decisions to count the decisions along
    // each path.
    runs(w);
    w.firstReply = walkFirst(false);
    w.firstChoice = walkFirst(true);
    return w;
  }

 private:
  bool isGuess(size_t i) const { return m_Graph.nodes[i].bubbleType == Bubble::Guess; }

  // Lines a player can reach; `wrongToo` also through a wrong guess.
  std::vector<char> reach(bool wrongToo) const {
    std::vector<char> seen(m_Graph.nodes.size(), 0);
    std::vector<int> todo{m_Start};
    seen[size_t(m_Start)] = 1;
    while (!todo.empty()) {
      int at = todo.back();
      todo.pop_back();
      for (const Edge& e : m_Out[size_t(at)])
        if ((wrongToo || e.way != Way::Wrong) && !seen[size_t(e.to)]) {
          // Marking on push, not on pop, queues a line at most once, so loops in the chat cannot
          // keep this going.
          seen[size_t(e.to)] = 1;
          todo.push_back(e.to);
        }
    }
    return seen;
  }

  // Lines from which a 成功 can still be reached with every guess right.
  std::vector<char> winnable() const {
    std::vector<char> win(m_Graph.nodes.size(), 0);
    std::vector<int> todo;
    for (size_t i = 0; i < m_Graph.nodes.size(); ++i) {
      const GraphNode& node = m_Graph.nodes[i];
      if (node.bubbleType == Bubble::Result && node.gameResult == Outcome::Success) {
        win[i] = 1;
        todo.push_back(int(i));
      }
    }
    while (!todo.empty()) {
      int at = todo.back();
      todo.pop_back();
      // Walks the edges backwards: in m_In, `to` is the line the edge comes from, so a win spreads
      // to its predecessors.
      for (const Edge& e : m_In[size_t(at)])
        if (e.way != Way::Wrong && !win[size_t(e.to)]) {
          win[size_t(e.to)] = 1;
          todo.push_back(e.to);
        }
    }
    return win;
  }

  // For every line, the set of result lines still ahead of it (with every guess right).
  std::vector<std::vector<uint64_t>> endings() const {
    const size_t n = m_Graph.nodes.size();
    std::vector<int> results;
    std::vector<int> bit(n, -1);
    for (size_t i = 0; i < n; ++i)
      if (m_Graph.nodes[i].bubbleType == Bubble::Result) {
        bit[i] = int(results.size());
        results.push_back(int(i));
      }
    // One bit per result line, rounded up to whole 64-bit words: 64 results take one word, 65 take
    // (65 + 63) / 64 = 2.
    const size_t words = (results.size() + 63) / 64;
    std::vector<std::vector<uint64_t>> sets(n, std::vector<uint64_t>(words, 0));
    for (size_t i = 0; i < n; ++i)
      if (bit[i] >= 0) sets[i][size_t(bit[i]) / 64] |= uint64_t(1) << (bit[i] % 64);
    // Loops are allowed, so spread until nothing changes; chats are small.
    for (bool changed = true; changed;) {
      changed = false;
      // Going from the last line up carries a set through a whole chain of forward links in one
      // sweep. Bits are only ever added, so the outer loop must end.
      for (size_t i = n; i-- > 0;)
        for (const Edge& e : m_Out[i]) {
          if (e.way == Way::Wrong) continue;
          for (size_t w = 0; w < words; ++w) {
            uint64_t merged = sets[i][w] | sets[size_t(e.to)][w];
            if (merged != sets[i][w]) {
              sets[i][w] = merged;
              changed = true;
            }
          }
        }
    }
    return sets;
  }

  // Guesses with a way in that passes no @clue line after the guess before it.
  std::vector<int> unclued(const std::vector<char>& reachable) const {
    const size_t n = m_Graph.nodes.size();
    // clued[i]: every way to line i has passed a clue since the last guess. Start from
    // "all clued" and take away until it holds (the largest such answer).
    std::vector<char> clued(n, 1);
    // Nothing comes before the first line, so it starts without a clue and the loop below leaves
    // it so.
    clued[size_t(m_Start)] = 0;
    // The state on leaving line i. A guess uses up the clue, so in clue, guess, guess the second
    // guess is unclued. A @clue line sets it, other lines pass on what they had, and a line
    // without a source entry counts as unmarked.
    auto after = [&](size_t i) -> bool { return !isGuess(i) && (m_Sources.size() > i && m_Sources[i].clue ? true : clued[i]); };
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t v = 0; v < n; ++v) {
        if (!reachable[v] || int(v) == m_Start || !clued[v]) continue;
        // One unclued way in is enough to clear the mark. Predecessors a player cannot reach are
        // ignored, or dead lines would spoil a well-clued guess.
        for (const Edge& e : m_In[v])
          if (reachable[size_t(e.to)] && !after(size_t(e.to))) {
            clued[v] = 0;
            changed = true;
            break;
          }
      }
    }
    std::vector<int> out;
    for (size_t i = 0; i < n; ++i)
      if (reachable[i] && isGuess(i) && !clued[i]) out.push_back(int(i));
    return out;
  }

  // Every successful run, depth first, one line at most once per run.
  void runs(StoryWalk& w) const {
    const size_t n = m_Graph.nodes.size();
    std::vector<char> decision(n, 0), onPath(n, 0);
    for (int d : w.decisions) decision[size_t(d)] = 1;
    // A step of the depth-first search: `next` is the edge to try when the search returns here,
    // and the counts cover the path up to and including this line.
    struct Frame {
      int node;
      size_t next;
      int bubbles, decisions, guesses;
    };
    // Copies the parent's counts and adds this line's, so backtracking has nothing to subtract.
    // Message, reply, result gives 1 + 2 + 0 = 3 bubbles.
    auto enter = [&](int node, const Frame* from) {
      const GraphNode& g = m_Graph.nodes[size_t(node)];
      Frame f{node, 0, from ? from->bubbles : 0, from ? from->decisions : 0, from ? from->guesses : 0};
      if (g.bubbleType != Bubble::Result) f.bubbles += 1;
      if (g.bubbleType == Bubble::Reply || g.bubbleType == Bubble::Guess) f.bubbles += 1;  // the player's answer
      if (decision[size_t(node)]) f.decisions += 1;
      if (g.bubbleType == Bubble::Guess) f.guesses += 1;
      return f;
    };
    auto record = [&](const Frame& f) {
      // The first run seeds both ends of the ranges; starting from 0 would pin the minimums at 0.
      if (w.runs == 0) {
        w.fewestBubbles = w.mostBubbles = f.bubbles;
        w.fewestDecisions = w.mostDecisions = f.decisions;
        w.fewestGuesses = w.mostGuesses = f.guesses;
      }
      ++w.runs;
      w.fewestBubbles = std::min(w.fewestBubbles, f.bubbles);
      w.mostBubbles = std::max(w.mostBubbles, f.bubbles);
      w.fewestDecisions = std::min(w.fewestDecisions, f.decisions);
      w.mostDecisions = std::max(w.mostDecisions, f.decisions);
      w.fewestGuesses = std::min(w.fewestGuesses, f.guesses);
      w.mostGuesses = std::max(w.mostGuesses, f.guesses);
    };
    std::vector<Frame> stack{enter(m_Start, nullptr)};
    onPath[size_t(m_Start)] = 1;
    long steps = 0;
    while (!stack.empty()) {
      // The limit counts search steps, not runs. On reaching it the figures gathered so far stay
      // in place.
      if (++steps > kMaxWalkSteps) {
        w.capped = true;
        return;
      }
      Frame& top = stack.back();
      const GraphNode& g = m_Graph.nodes[size_t(top.node)];
      if (g.bubbleType == Bubble::Result) {
        if (g.gameResult == Outcome::Success) record(top);
        onPath[size_t(top.node)] = 0;
        stack.pop_back();
        continue;
      }
      const auto& out = m_Out[size_t(top.node)];
      while (top.next < out.size() && (out[top.next].way == Way::Wrong || onPath[size_t(out[top.next].to)])) ++top.next;
      if (top.next == out.size()) {
        // Clearing the mark lets other runs pass through this line again; it is barred only while
        // on the current path.
        onPath[size_t(top.node)] = 0;
        stack.pop_back();
        continue;
      }
      // The edge index moves on before the push, so the next visit tries the sibling. If both
      // replies lead to the same line, they count as two runs.
      int to = out[top.next++].to;
      onPath[size_t(to)] = 1;
      // Built before the push, which may reallocate the stack and leave `top` dangling.
      Frame next = enter(to, &top);
      stack.push_back(next);
    }
  }

  // The bot that always takes the first button: reply A, and either the right guess or the
  // first picture choice.
  WalkEnd walkFirst(bool firstPicture) const {
    std::vector<char> seen(m_Graph.nodes.size(), 0);
    bool wrong = false;
    int at = m_Start;
    while (true) {
      // The choices are fixed, so coming back to a line would repeat the same round forever.
      if (seen[size_t(at)]) return WalkEnd::Loops;
      seen[size_t(at)] = 1;
      const GraphNode& g = m_Graph.nodes[size_t(at)];
      if (g.bubbleType == Bubble::Result)
        return g.gameResult == Outcome::Success && !wrong ? WalkEnd::Wins : WalkEnd::Fails;
      Way want = Way::Plain;
      if (g.bubbleType == Bubble::Reply) want = Way::ReplyA;
      if (g.bubbleType == Bubble::Guess) {
        // A guess without pictures counts as wrong when the first picture is to be taken.
        bool right = !firstPicture || (!g.picOptionDatas.empty() && g.picOptionDatas.front().isRight);
        want = right ? Way::Right : Way::Wrong;
        // One wrong guess sticks: a success card reached after it is still reported as a fail.
        wrong = wrong || !right;
      }
      const auto& out = m_Out[size_t(at)];
      // Searches by port, not by position, because an unconnected reply A would leave B as the
      // first edge.
      auto it = std::find_if(out.begin(), out.end(), [&](const Edge& e) { return e.way == want; });
      if (it == out.end()) return WalkEnd::Fails;  // the level ends here (an unconnected port)
      at = it->to;
    }
  }

  const LevelGraph& m_Graph;
  const std::vector<NodeSource>& m_Sources;
  std::vector<std::vector<Edge>> m_Out, m_In;  // m_In: edges into a line, `to` = where they come from
  int m_Start = 0;
};

}  // namespace

StoryWalk WalkStory(const LevelGraph& graph, const std::vector<NodeSource>& sources) {
  return Walker(graph, sources).Walk();
}

}  // namespace chat_script
