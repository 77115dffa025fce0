// Personality tests from their readable source (assets/Tests/<id>.json) into the data file
// the game plays (Resources/TestDatas/<id>.json). The author writes the questions, where
// each answer leads and which conclusions it speaks for ("leans"); the compiler walks every
// answer path a player can take and gives it the conclusion its answers speak for most
// (a tie goes to the one the player spoke for last), keyed by the path's digest.
//
//   TestCompileResult out = CompileTest(sourceText, "assets/Tests/test1.json");
//   if (out.errors.empty()) write(out.dataFile);   // out.summary: paths, run lengths, shares
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test_compile {

struct TestCompileResult {
  std::vector<std::string> errors;  // "file: where: message"; nothing is written while any
  std::string dataFile;             // the game's JSON, when there are no errors
  size_t paths = 0;
  size_t shortestRun = 0, longestRun = 0;       // questions a player answers in one run
  std::map<std::string, size_t> pathsPerConclusion;
  std::string summary;  // one line: "test1: 864 answer paths, 6-8 questions a run; cat 203, ..."
};

TestCompileResult CompileTest(std::string_view source, const std::string& sourceName);

// The command line (tools/README.md):
//   chatgame-test-compile [--summary] SOURCE...                 check, write nothing
//   chatgame-test-compile [--summary] --out-dir DIR SOURCE...   DIR/<source name>.json
// 0 when every source compiled, 1 when any had errors or an output failed, 2 for usage.
int RunTestCompileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace test_compile
