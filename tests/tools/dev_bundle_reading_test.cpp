// The developer bundle from both ends: what `chatgame-script --bundle` writes is what the
// game's developer list reads, in the same order, every graph whole.
#include "chat/dev_bundle.h"
#include "data/state_graph_loader.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/chat_script_tool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace chat_script_test {
namespace {

TEST(DevBundleReading, TheGameReadsTheShippedScriptsAsTheToolBundledThem) {
  testing_support::TempDir dir;
  std::vector<fs::path> scripts = FilesUnder(kShippedScripts, ".chat");
  ASSERT_GE(scripts.size(), 3u);
  std::reverse(scripts.begin(), scripts.end());  // an order of the writer's, not the folder's
  fs::path bundle = dir.path() / "tmp";
  std::vector<std::string> args = {"--bundle", bundle.string()};
  for (const fs::path& script : scripts) args.push_back((kShippedScripts / script).string());
  std::ostringstream out, err;
  ASSERT_EQ(chat_script::RunChatScriptTool(args, out, err), 0) << err.str();

  chatgame::DevBundle read = chatgame::DevBundle::Read(bundle);
  EXPECT_EQ(read.notice, "");
  ASSERT_EQ(read.entries.size(), scripts.size());
  for (size_t i = 0; i < scripts.size(); ++i) {
    const auto& entry = read.entries[i];
    EXPECT_EQ(entry.name, scripts[i].stem().string());
    ASSERT_TRUE(entry.graph) << entry.name;
    // The same graph as the build's compile of that script, which the game ships.
    fs::path shipped = fs::path(CHATGAME_TEST_ASSETS_DIR) / "Resources/Levels" / WithExtension(scripts[i], ".json");
    auto expected = chatgame::LoadStateGraph(ReadText(shipped), entry.name, [](std::string_view, std::string_view) {});
    ASSERT_TRUE(expected) << shipped;
    EXPECT_EQ(entry.graph->nodes().size(), expected->nodes().size()) << entry.name;
    EXPECT_EQ(entry.graph->StartNode()->content, expected->StartNode()->content) << entry.name;
  }
}

}  // namespace
}  // namespace chat_script_test
