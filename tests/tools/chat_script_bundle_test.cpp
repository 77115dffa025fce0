// chatgame-script --bundle: the developer bundle lists the scripts' graphs in the order
// given, each under its asset name and exactly as the compiler makes it; a bundle with a
// broken script is not written at all, so the game keeps reading the last good one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/tools/chat_script_test_helpers.h"
#include "tools/chat_script/chat_script_tool.h"
#include "tools/chat_script/script_compiler.h"

#include <sstream>

namespace chat_script_test {
namespace {

using nlohmann::json;

// Makes the parent folders first, so names such as "b/Level_2002.chat" work. Binary mode keeps
// line ends as given, and the temporary stream closes at the end of the statement, so the text is
// written out before the tool reads it.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Runs the tool in this process and returns its exit code. The error text replaces what err held,
// so a second run does not see the first one's messages.
int run(const std::vector<std::string>& args, std::string* err = nullptr) {
  std::ostringstream out, errors;
  int code = chat_script::RunChatScriptTool(args, out, errors);
  if (err) *err = errors.str();
  return code;
}

// The names are deliberately out of alphabetical order, with folder b before a, so a bundle sorted
// by path or name would fail.
TEST(ChatScriptBundle, ThreeGraphsAreListedInTheOrderGiven) {
  testing_support::TempDir dir;
  const std::vector<std::pair<std::string, std::string>> scripts = {
      {"b/Level_2002.chat", "第二关\n成功\n"},
      {"a/Level_9001.chat", "@typeName 生日\n生日快乐！\n  - 谢谢\n成功：好耶\n"},
      {"小雨_1.chat", "早呀\n失败\n"},
  };
  std::vector<std::string> args = {"--bundle", (dir.path() / "tmp").string()};
  for (const auto& [name, text] : scripts) {
    writeFile(dir.path() / name, text);
    args.push_back((dir.path() / name).string());
  }
  std::string err;
  ASSERT_EQ(run(args, &err), 0) << err;

  json bundle = json::parse(ReadText(dir.path() / "tmp"));
  EXPECT_EQ(bundle["format"], "chatgame-dev-bundle");
  EXPECT_EQ(bundle["version"], 1);
  ASSERT_EQ(bundle["graphs"].size(), 3u);
  const char* names[] = {"Level_2002", "Level_9001", "小雨_1"};
  for (size_t i = 0; i < 3; ++i) {
    const json& entry = bundle["graphs"][i];
    EXPECT_EQ(entry["name"], names[i]);
    // The first two arguments are the flag and the output path, so script 0 is args[2]. The source
    // is the path exactly as it was passed.
    EXPECT_EQ(entry["source"], args[i + 2]);
    // Both sides are parsed, so indentation does not count. Compiling under the name "x" also
    // shows that the graph does not depend on the file name.
    EXPECT_EQ(entry["graph"], json::parse(chat_script::CompileScript(scripts[i].second, "x").json)) << names[i];
  }
}

// The good script comes first in both runs, so the tool has met a usable graph before it finds the
// problem and must still leave the output alone.
TEST(ChatScriptBundle, ABrokenScriptOrARepeatedNameLeavesTheOldBundleInPlace) {
  testing_support::TempDir dir;
  fs::path bundle = dir.path() / "tmp";
  writeFile(bundle, "the last good bundle");
  writeFile(dir.path() / "good.chat", "你好\n成功\n");
  writeFile(dir.path() / "bad.chat", "你好\n  -> 哪儿\n");
  writeFile(dir.path() / "again/good.chat", "再见\n成功\n");

  std::string err;
  EXPECT_EQ(run({"--bundle", bundle.string(), (dir.path() / "good.chat").string(), (dir.path() / "bad.chat").string()}, &err), 1);
  EXPECT_NE(err.find((dir.path() / "bad.chat").string() + ":2: unknown label '哪儿'"), std::string::npos) << err;
  // Graphs are named by file name without folder or extension, so good.chat and again/good.chat
  // clash although their paths differ.
  EXPECT_EQ(run({"--bundle", bundle.string(), (dir.path() / "good.chat").string(), (dir.path() / "again/good.chat").string()}, &err), 1);
  EXPECT_NE(err.find("the bundle already has a graph named 'good'"), std::string::npos) << err;
  EXPECT_EQ(ReadText(bundle), "the last good bundle");
}

}  // namespace
}  // namespace chat_script_test
