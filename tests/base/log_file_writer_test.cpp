/*
 * Boots the game with and without the log file setting, logs lines of several kinds and reads the
 * file back to see which were kept and how they are laid out. A separate check turns a fixed local
 * time into a file name.
 */
#include "base/log_file_writer.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace chatgame {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogFileWriter, OffByDefaultOnBySetting) {
  {
    // The block destroys this game before the next one boots.
    testing_support::GameHarness game;
    EXPECT_FALSE(LogFileWriter::StartIfEnabled());
  }
  testing_support::HarnessOptions options;
  options.beforeBoot = [] { engine::Settings().SetInt(LogFileWriter::kSettingKey, 1); };
  testing_support::GameHarness game(options);
  // The setting takes effect at the next start, so start once more on the same folder.
  game.Shutdown();
  game.Boot();
  engine::log::Info("plain line");
  engine::log::Info("#W# Start level: 1");
  engine::log::Error("something broke");
  std::string text = readAll(LogFileWriter::path());
  // Ordinary info lines are left out; lines marked #W# and errors are kept. A marked line is
  // followed by an empty line.
  EXPECT_EQ(text.find("plain line"), std::string::npos);
  EXPECT_NE(text.find("] #W# Start level: 1\n\n"), std::string::npos);
  EXPECT_NE(text.find("] something broke\n"), std::string::npos);
  EXPECT_EQ(LogFileWriter::path().parent_path(), game.dataDir());
}

TEST(LogFileWriter, NamesTheFileAfterTheLocalStartTimeOnATwelveHourClock) {
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December. Hour 14 becomes 02 with PM, and
  // tm_isdst = -1 leaves daylight saving for mktime to work out.
  tm.tm_year = 126, tm.tm_mon = 11, tm.tm_mday = 23, tm.tm_hour = 14, tm.tm_min = 5, tm.tm_sec = 9, tm.tm_isdst = -1;
  EXPECT_EQ(LogFileWriter::FileNameFor(std::mktime(&tm)), "2026-12-23_02-05-09-PM.log");
}

}  // namespace
}  // namespace chatgame
