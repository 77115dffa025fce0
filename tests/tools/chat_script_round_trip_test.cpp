// Graphs through script and back: every graph the scripts were first converted from comes
// back byte for byte (the chats have been rewritten since, so they are fixtures now), and a
// shipped script survives graph → script → graph unchanged (so the converter stays an
// exact inverse of the compiler as the scripts are edited).
#include <gtest/gtest.h>

#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/graph_to_script.h"
#include "tools/chat_script/script_compiler.h"

namespace chat_script_test {
namespace {

using chat_script::CompileScript;

std::string errorsOf(const chat_script::CompileOutput& out) {
  std::string text;
  for (const auto& d : out.errors) text += d.ToString() + "\n";
  return text;
}

TEST(ChatScriptRoundTrip, EveryConvertedGraphComesBackByteForByte) {
  std::vector<fs::path> graphs = FilesUnder(kConvertedGraphs, ".json");
  ASSERT_EQ(graphs.size(), 39u);
  for (const fs::path& graph : graphs) {
    std::string original = ReadText(kConvertedGraphs / graph);
    std::string name = WithExtension(graph, ".chat").string();
    chat_script::ConvertOutput script = chat_script::JsonToScript(original, name);
    ASSERT_TRUE(script.ok()) << graph << ": " << (script.errors.empty() ? "" : script.errors[0]);
    chat_script::CompileOutput back = CompileScript(script.script, name);
    ASSERT_TRUE(back.ok()) << errorsOf(back);
    EXPECT_EQ(back.json, original) << graph;
  }
}

TEST(ChatScriptRoundTrip, EveryShippedScriptSurvivesGraphAndBack) {
  for (const fs::path& script : FilesUnder(kShippedScripts, ".chat")) {
    chat_script::CompileOutput compiled = CompileScript(ReadText(kShippedScripts / script), script.string());
    ASSERT_TRUE(compiled.ok()) << errorsOf(compiled);
    chat_script::ConvertOutput written = chat_script::GraphToScript(compiled.graph);
    ASSERT_TRUE(written.ok()) << script;
    chat_script::CompileOutput again = CompileScript(written.script, script.string());
    ASSERT_TRUE(again.ok()) << errorsOf(again);
    EXPECT_EQ(again.json, compiled.json) << script;
  }
}

}  // namespace
}  // namespace chat_script_test
