/*
 * Feeds argument lists to ParseCommandLine and checks the fields it returns. Bad input is reported
 * through the error text, which stays empty when the line was understood.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

TEST(CommandLine, ParsesEveryOption) {
  auto cl = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--assets", "a", "--frames", "300",
                              "--autoplay=7", "--exit-after-level", "3", "--screenshots", "s", "--start-scene", "5",
                              "--ads=simulated"});
  EXPECT_TRUE(cl.error.empty()) << cl.error;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.dataDir, "/tmp/d");
  EXPECT_EQ(cl.frames, 300);
  EXPECT_EQ(cl.autoplaySeed, 7u);
  EXPECT_EQ(cl.exitAfterLevel, 3);
  EXPECT_EQ(cl.startScene, 5);
  EXPECT_EQ(cl.ads, "simulated");
  // The seed is optional: a bare option gives 0, while --frames without its number is refused
  // below.
  EXPECT_EQ(ParseCommandLine({"--autoplay"}).autoplaySeed, 0u);
}

TEST(CommandLine, RejectsUnusableArguments) {
  // Covers a missing value, text for a number, a negative count, an unknown option and an unknown
  // ads mode.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--bogus"}, {"--ads=real"}, {"--autoplay=seven"}}) {
    EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace chatgame
