/*
 * Turns walked chats into Markdown text, adding up the deciding messages and button results row by
 * row, so the closing total comes from the same pass as the rows.
 */
#include "tools/chat_script/story_table.h"

#include <fmt/format.h>

namespace chat_script {

namespace {

std::string range(int low, int high) { return low == high ? std::to_string(low) : fmt::format("{}–{}", low, high); }

const char* endName(WalkEnd end) {
  switch (end) {
    case WalkEnd::Wins: return "wins";
    case WalkEnd::Fails: return "fails";
    case WalkEnd::Loops: return "loops";
  }
  return "";
}

}  // namespace

std::string FormatStoryTable(const std::vector<StoryRow>& rows) {
  std::string out =
      "| chat | bubbles | decisions | success endings | failures | guesses | only A / only B wins | reply A always | first button always |\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  int a = 0, b = 0, firstFails = 0, buttonFails = 0;
  for (const StoryRow& row : rows) {
    const StoryWalk& w = row.walk;
    int onlyA = 0, onlyB = 0;
    for (const DecidingPrompt& p : w.deciding) (p.winner == 0 ? onlyA : onlyB) += 1;
    a += onlyA;
    b += onlyB;
    // The comparison adds 0 or 1. A walk that loops counts as a fail in the total, although its
    // own row says "loops".
    firstFails += w.firstReply != WalkEnd::Wins;
    buttonFails += w.firstChoice != WalkEnd::Wins;
    // The ranges are filled in by successful runs, so without one this text, and 0 in the other
    // range columns, is shown instead.
    std::string runs = w.runs == 0 ? "no successful run" : range(w.fewestBubbles, w.mostBubbles);
    if (w.capped) runs += " (first runs only)";
    out += fmt::format("| {} | {} | {} | {} | {} | {} | {} / {} | {} | {} |\n", row.name, runs,
                       w.runs ? range(w.fewestDecisions, w.mostDecisions) : "0", w.successTexts, w.failures.size(),
                       w.runs ? range(w.fewestGuesses, w.mostGuesses) : "0", onlyA, onlyB, endName(w.firstReply),
                       endName(w.firstChoice));
  }
  int deciding = a + b;
  // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67. Zero
  // deciding messages give 0 instead of a division by zero.
  out += fmt::format("| {} chats | | | | | | {} / {} ({} % A) | {} fail | {} fail |\n", rows.size(), a, b,
                     deciding ? (a * 100 + deciding / 2) / deciding : 0, firstFails, buttonFails);
  return out;
}

}  // namespace chat_script
