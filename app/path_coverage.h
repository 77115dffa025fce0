// The path coverage run behind --cover-paths: the demo bot plays every path of every
// shipped story level, friend chat and personality test through the real screens
// (headless, fixed clock), one choice sequence after another until every combination of
// replies and guesses has been played, and reports which nodes were reached.
//
// A path is replayed from the start of its chat with the choices of the one before, up to
// the last decision that still has an untried option, which it takes instead. A path that
// makes more than kMaxDecisions choices is a loop: it is cut there and counted.
#pragma once

namespace chatgame {

struct PathCoverageOptions {
  // Game seconds per frame second: the chats' timings are kept, only fewer frames show them.
  float timeScale = 30;
};

// Starts the run once the game has booted; it quits the engine when done, with exit code 0
// when every node was reached and every path ended in a result, 1 otherwise. The report
// goes to standard output.
void StartPathCoverage(PathCoverageOptions options = {});

inline constexpr int kMaxDecisions = 64;

}  // namespace chatgame
