#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace {

// Runs a command and returns its standard output (and exit status through `status`).
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  status = ::pclose(pipe);
  return out;
}

// The built game on a fresh data folder writes the first-run state to its store.
TEST(FirstRun, TheGameWritesTheNewPlayersState) {
  testing_support::TempDir data;
  std::string game = std::string(CHATGAME_BINARY_DIR) + "/chatgame";
  std::string dir = "'" + data.path().string() + "'";
  int status = -1;
  run(game + " --headless --data-dir " + dir + " --frames 2 > /dev/null 2>&1", status);
  ASSERT_EQ(status, 0);
  std::string printed = run(game + " --data-dir " + dir + " --print-settings 2>/dev/null", status);
  ASSERT_EQ(status, 0);
  nlohmann::json settings = nlohmann::json::parse(printed, nullptr, false);
  ASSERT_TRUE(settings.is_object()) << printed;
  EXPECT_EQ(settings["CurrentProgress"], 1);
  EXPECT_EQ(settings["Charm"], 100);
  EXPECT_EQ(settings["Wallpapers"], "[0]");
  EXPECT_EQ(settings["Avatars"], "[0]");
}

}  // namespace
