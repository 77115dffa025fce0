// The built game as a whole process: polite signals end a run cleanly with the store
// closed.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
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
    GameProcess game({"--headless", "--data-dir", data.path().string(), "--start-scene", "1"},
                     data.path() / "out.txt");
    ASSERT_TRUE(game.WaitForFile(data.path() / "settings.db"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // well into the scene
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

}  // namespace
