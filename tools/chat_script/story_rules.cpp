/*
 * Judges a compiled level as a story: whether the choices matter, whether there are several ways
 * to win and a way to lose, whether guesses are prepared by a clue, and whether a result card says
 * something new. The first checks read the finished StoryWalk; the last goes over the graph itself
 * and compares texts with SharedRun(). Node indexes are turned into script lines through
 * compiled.sources, so that list must match the graph's node order. The findings are sorted by
 * line at the end, as the checks run rule by rule.
 */
#include "tools/chat_script/story_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace chat_script {

namespace {

// The letters of a text as code points: punctuation, symbols and blanks dropped (ASCII
// punctuation, general punctuation, CJK symbols and full-width punctuation).
std::vector<uint32_t> letters(std::string_view s) {
  // Expects valid UTF-8, since the lead byte alone decides the length. Upper and lower case stay
  // different.
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    size_t len = 1;
    if (c >= 0xF0) cp = c & 0x07, len = 4;
    else if (c >= 0xE0) cp = c & 0x0F, len = 3;
    else if (c >= 0xC0) cp = c & 0x1F, len = 2;
    // Each continuation byte adds six bits: E5 9B BE starts from 5 and gives U+56FE, "图".
    for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    bool ascii = cp < 0x80;
    if (ascii && !((cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'))) continue;
    // The gaps between the full-width ranges are deliberate: full-width digits and Latin letters
    // lie there and are kept.
    if ((cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFF0F) ||
        (cp >= 0xFF1A && cp <= 0xFF20) || (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65) ||
        cp == 0xA0 || cp == 0x00B7)
      continue;
    out.push_back(cp);
  }
  return out;
}

std::string lineList(const std::vector<int>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? ", " : "") + std::to_string(lines[i]);
  return out;
}

}  // namespace

// Length of the longest run of letters found in both texts, 0 if either has none. As punctuation
// is dropped first, a run may reach across a comma. "abcd" and "xbcy" share "bc", so the result is
// 2.
size_t SharedRun(std::string_view a, std::string_view b) {
  std::vector<uint32_t> x = letters(a), y = letters(b);
  std::vector<size_t> row(y.size() + 1, 0);
  size_t best = 0;
  for (size_t i = 1; i <= x.size(); ++i) {
    // One row serves the whole table: row[j] is the run ending at x[i-1] and y[j-1]. `diagonal`
    // keeps the previous row's value at j-1, which has already been overwritten, so `above` must
    // be saved before row[j] changes.
    size_t diagonal = 0;
    for (size_t j = 1; j <= y.size(); ++j) {
      size_t above = row[j];
      row[j] = x[i - 1] == y[j - 1] ? diagonal + 1 : 0;
      best = std::max(best, row[j]);
      diagonal = above;
    }
  }
  return best;
}

Diagnostics CheckStoryRules(const CompileOutput& compiled, const StoryWalk& walk, const std::string& file) {
  Diagnostics out;
  const auto& nodes = compiled.graph.nodes;
  if (nodes.empty()) return out;
  auto lineOf = [&](int node) { return size_t(node) < compiled.sources.size() ? compiled.sources[size_t(node)].line : 1; };
  const int first = lineOf(0);

  const int deciding = int(walk.deciding.size());
  if (deciding < 2) {
    out.push_back({file, first,
                   fmt::format("{} message{} here where only one reply can still win; a level needs two or more, so "
                               "that the player's choices matter and neither button always wins",
                               deciding == 0 ? "no" : "only one", deciding == 0 ? "" : " is")});
  } else {
    // Reached only with two or more deciding messages; with a single one, its winner would hold
    // 100 % by itself.
    for (int winner : {0, 1}) {
      std::vector<int> lines;
      for (const DecidingPrompt& p : walk.deciding)
        if (p.winner == winner) lines.push_back(lineOf(p.node));
      // Multiplying instead of dividing avoids rounding: 3 of 4 compares 300 with 4 times the
      // allowed share. A share exactly at the limit passes.
      if (int(lines.size()) * 100 <= deciding * kMaxWinnerShare) continue;
      out.push_back({file, lines.front(),
                     fmt::format("reply {} is the one that can still win at {} of the {} messages where only one reply "
                                 "can (lines {}): more than {} %; let the other button win some of them",
                                 winner == 0 ? "A" : "B", lines.size(), deciding, lineList(lines), kMaxWinnerShare)});
    }
  }

  // Counts texts, not endings, so two success endings with the same words do not satisfy this.
  if (walk.successTexts < 2)
    out.push_back({file, walk.successEndings.empty() ? first : lineOf(walk.successEndings.front()),
                   "only one success ending: give another way to win a 成功：text of its own"});
  if (walk.failures.empty())
    out.push_back({file, first, "no reply can lose this level, only a wrong guess: let a tempting reply lead to a failure"});

  for (int guess : walk.uncluedGuesses)
    out.push_back({file, lineOf(guess),
                   "a way to this picture guess passes no clue: mark the line that gives the answer away with @clue "
                   "(on every way here, after the guess before it)"});

  // The bubble shown just before a result: a message, or the reply or choice the player sent.
  for (size_t r = 0; r < nodes.size(); ++r) {
    // Compares every result that has a text with each node leading straight to it, so one result
    // can be reported several times, once for each different bubble it repeats.
    const GraphNode& result = nodes[r];
    if (result.bubbleType != Bubble::Result) continue;
    const std::string& word = result.gameResult == Outcome::Success ? result.winningWord : result.losingWord;
    if (word.empty()) continue;
    for (const GraphNode& before : nodes) {
      // Compares only the first id of a port; an empty port leads nowhere.
      auto leads = [&](const std::vector<std::string>& port) { return !port.empty() && port.front() == result.id; };
      std::vector<const std::string*> shown;
      if (before.bubbleType == Bubble::Message && leads(before.exit)) shown.push_back(&before.content);
      if (before.bubbleType == Bubble::Reply && leads(before.a)) shown.push_back(&before.optA);
      if (before.bubbleType == Bubble::Reply && !before.optB.empty() && leads(before.b)) shown.push_back(&before.optB);
      // Only the right port is followed, so just the choices marked right can be the bubble before
      // the result.
      if (before.bubbleType == Bubble::Guess && leads(before.right))
        for (const PictureChoice& c : before.picOptionDatas)
          if (c.isRight) shown.push_back(&c.desc);
      for (const std::string* text : shown)
        if (SharedRun(word, *text) >= kRepeatRun)
          out.push_back({file, lineOf(int(r)),
                         fmt::format("the result card repeats the bubble before it ('{}'): tell the player something new", *text)});
    }
  }
  // unique() drops only neighbours that are equal. Sorting brings findings of one line together,
  // so two buttons with the same text leading to the same result are reported once; being stable,
  // the sort keeps the order of the checks within a line.
  std::stable_sort(out.begin(), out.end(), [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace chat_script
