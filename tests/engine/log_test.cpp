/*
 * Checks that log listeners get the formatted lines until they are removed, and that overlong
 * values and lines are shortened with their full length noted.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersSeeEveryLevelUntilRemoved) {
  std::vector<std::pair<engine::LogLevel, std::string>> seen;
  // The listener writes to a local of the test, so it must be removed before the test returns.
  int id = engine::log::AddListener([&](engine::LogLevel l, std::string_view m) { seen.emplace_back(l, std::string(m)); });
  engine::log::Info("#W# Start level: {}", 3);
  engine::log::Error("broken");
  engine::log::RemoveListener(id);
  engine::log::Warning("unseen");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, "#W# Start level: 3");
  EXPECT_EQ(seen[1].first, engine::LogLevel::Error);
}

TEST(Log, LongValuesAndLinesAreCutWithTheirLength) {
  struct Case {
    std::string value;
    std::string cut;
  } cases[] = {
      {"short", "short"},
      {std::string(300, 'a'), std::string(300, 'a')},
      {std::string(301, 'a'), std::string(300, 'a') + "… (301 bytes)"},
      // never inside a character: 你 is three bytes, 101 of them make 303 bytes
      {[] { std::string s; for (int i = 0; i < 101; ++i) s += "你"; return s; }(), ""},
  };
  for (const Case& c : cases) {
    std::string cut = engine::log::Cut(c.value);
    // An empty `cut` means that only the first 300 bytes are compared: 100 whole characters of
    // three bytes, with the 101st left out.
    if (!c.cut.empty()) EXPECT_EQ(cut, c.cut);
    else EXPECT_EQ(cut.substr(0, 300), c.value.substr(0, 300)) << cut.substr(0, 320);
  }
  std::vector<std::string> seen;
  int id = engine::log::AddListener([&](engine::LogLevel, std::string_view m) { seen.emplace_back(m); });
  // Keeps the megabyte off the console; listeners still receive the line.
  engine::log::SetConsoleEnabled(false);
  engine::log::Error("{}", std::string(1u << 20, 'z'));
  engine::log::RemoveListener(id);
  ASSERT_EQ(seen.size(), 1u);
  // The extra 32 bytes leave room for the note, which gives the full length of 1 << 20 = 1048576
  // bytes.
  EXPECT_LE(seen[0].size(), engine::log::kLineLimit + 32);
  EXPECT_NE(seen[0].find("(1048576 bytes)"), std::string::npos);
}
