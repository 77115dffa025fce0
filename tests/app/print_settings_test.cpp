// --print-settings shows the store as it is and changes nothing, also when it is damaged.
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Printed {
  // Stays -1 until the process has been waited for.
  int status = -1;
  std::string out;
};

// Runs the built game through the shell and reads its standard output from the pipe. Error output
// goes to stderr.txt in the data folder, so it never mixes with the printed settings.
Printed PrintSettings(const fs::path& dataDir) {
  std::string command = std::string(CHATGAME_BINARY_DIR) + "/chatgame --print-settings --data-dir '" + dataDir.string() +
                        "' 2>'" + (dataDir / "stderr.txt").string() + "'";
  Printed printed;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) printed.out.append(buffer, n);
  // pclose returns a wait status, not the exit code, which has to be taken out of it.
  printed.status = WEXITSTATUS(::pclose(pipe));
  return printed;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PrintSettings, ADamagedStoreIsAnErrorAndStaysAsItIs) {
  testing_support::TempDir dir;
  // Begins like a real SQLite file, so it is not simply taken for an empty store, but 4000 junk
  // bytes follow.
  const std::string damaged = "SQLite format 3" + std::string(4000, '\x7f');
  std::ofstream(dir.path() / "settings.db", std::ios::binary) << damaged;
  Printed printed = PrintSettings(dir.path());
  EXPECT_NE(printed.status, 0);
  EXPECT_EQ(printed.out, "");
  EXPECT_NE(Read(dir.path() / "stderr.txt").find("settings store cannot be read"), std::string::npos)
      << Read(dir.path() / "stderr.txt");
  EXPECT_EQ(Read(dir.path() / "settings.db"), damaged);
  // No journal or other side file may appear; stderr.txt is there only because PrintSettings put
  // it there.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path().filename() == "settings.db" || entry.path().filename() == "stderr.txt") << entry.path();
}

TEST(PrintSettings, AMissingStoreIsEmptyAndNotCreated) {
  testing_support::TempDir dir;
  Printed printed = PrintSettings(dir.path());
  EXPECT_EQ(printed.status, 0);
  // Still a valid JSON object, so a reader of the output needs no special case for a new player.
  EXPECT_EQ(printed.out, "{}\n");
  EXPECT_FALSE(fs::exists(dir.path() / "settings.db"));
}

}  // namespace
