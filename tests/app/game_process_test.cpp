// The built game as a whole process: polite signals end a run cleanly with the store
// closed; one game per data folder; where the data folder is, and what happens when there
// is none or it cannot be written.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

using testing_support::GameProcess;

nlohmann::json PrintedSettings(const std::filesystem::path& dir) {
  std::string command = GameProcess::Binary() + " --data-dir '" + dir.string() + "' --print-settings 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return nlohmann::json::parse(out, nullptr, false);
}

TEST(GameProcess, SigtermAndSigintEndAHeadlessRunCleanly) {
  struct Case {
    int sig;
    int code;
  };
  for (const Case& c : {Case{SIGTERM, 143}, Case{SIGINT, 130}}) {
    SCOPED_TRACE(c.sig);
    testing_support::TempDir data;
    // The map with nobody playing: a run that would never end by itself.
    GameProcess game({.args = {"--headless", "--data-dir", data.path().string(), "--start-scene", "1"},
                      .log = data.path() / "out.txt"});
    // Well into the scene: the map has started.
    auto onMap = [&] { return testing_support::ReadFile(data.path() / "out.txt").find("# WARNING: Tmp") != std::string::npos; };
    for (int i = 0; i < 3000 && game.running() && !onMap(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(onMap());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(game.running());
    game.Signal(c.sig);
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)), c.code) << testing_support::ReadFile(data.path() / "out.txt");
    EXPECT_NE(testing_support::ReadFile(data.path() / "out.txt").find("Quit requested by signal"), std::string::npos);
    // Closed as on any quit: checkpointed, nothing left in the write-ahead log.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db-wal"));
    nlohmann::json settings = PrintedSettings(data.path());
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings["CurrentProgress"], 1);
  }
}

TEST(GameProcess, ASecondGameOnTheSameDataFolderIsRefusedWithoutTouchingTheStore) {
  testing_support::TempDir data;
  const std::string dir = data.path().string();
  GameProcess first({.args = {"--headless", "--data-dir", dir, "--start-scene", "1"}, .log = data.path() / "first.txt"});
  // Settled on the map: its start has written the check-in state, the last write it makes.
  nlohmann::json before;
  for (int i = 0; i < 600 && first.running(); ++i) {
    before = PrintedSettings(data.path());
    if (before.is_object() && before.contains("CheckInCount")) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(before.contains("CheckInCount"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  before = PrintedSettings(data.path());
  ASSERT_TRUE(before.is_object());

  testing_support::TempDir other;
  GameProcess second({.args = {"--headless", "--data-dir", dir, "--autoplay=1"}, .log = other.path() / "second.txt"});
  EXPECT_EQ(second.Wait(std::chrono::seconds(30)), 3);
  std::string said = testing_support::ReadFile(other.path() / "second.txt");
  EXPECT_NE(said.find("another chatgame is already running on the data folder " + dir), std::string::npos) << said;
  nlohmann::json after = PrintedSettings(data.path());
  EXPECT_TRUE(after == before) << "the refused game wrote to the store: " << before.dump() << " then " << after.dump();
  EXPECT_EQ(said.find("Settings store"), std::string::npos) << "the refused game opened the store";

  EXPECT_TRUE(first.running());
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(std::chrono::seconds(30)), 143);
  // Once the first has gone, the folder is free again.
  GameProcess third({.args = {"--headless", "--data-dir", dir, "--frames", "2"}});
  EXPECT_EQ(third.Wait(std::chrono::seconds(30)), 0);
}

TEST(GameProcess, TheDataFolderFollowsXdgAndWithNeitherVariableTheGameRefuses) {
  testing_support::TempDir cwd, out;
  // Neither XDG_DATA_HOME nor HOME: a clear refusal, and nothing written where it started.
  GameProcess nowhere({.args = {"--headless", "--frames", "2"}, .log = out.path() / "nowhere.txt",
                       .environment = {"HOME", "XDG_DATA_HOME"}, .workingDir = cwd.path()});
  EXPECT_EQ(nowhere.Wait(std::chrono::seconds(30)), 2);
  std::string said = testing_support::ReadFile(out.path() / "nowhere.txt");
  EXPECT_NE(said.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));

  // XDG_DATA_HOME alone is enough.
  GameProcess xdg({.args = {"--headless", "--frames", "2"},
                   .environment = {"HOME", "XDG_DATA_HOME=" + (out.path() / "xdg").string()},
                   .workingDir = cwd.path()});
  EXPECT_EQ(xdg.Wait(std::chrono::seconds(30)), 0);
  EXPECT_TRUE(std::filesystem::exists(out.path() / "xdg" / "chatgame" / "settings.db"));
  EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

TEST(GameProcess, AnUnwritableHomeStillPlaysAndTellsThePlayerOnTheMap) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "a-file") << "x";
  // A home under a file: no folder can be made there, for root too.
  GameProcess game({.args = {"--headless", "--start-scene", "1", "--frames", "60"}, .log = dir.path() / "out.txt",
                    .environment = {"XDG_DATA_HOME", "HOME=" + (dir.path() / "a-file" / "home").string()}});
  EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0);
  std::string said = testing_support::ReadFile(dir.path() / "out.txt");
  EXPECT_NE(said.find("keeps its settings in memory only"), std::string::npos) << said;
  EXPECT_NE(said.find("the player is told that progress is not being saved"), std::string::npos) << said;
}

}  // namespace
