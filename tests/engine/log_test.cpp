#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersSeeEveryLevelUntilRemoved) {
  std::vector<std::pair<engine::LogLevel, std::string>> seen;
  int id = engine::log::AddListener([&](engine::LogLevel l, std::string_view m) { seen.emplace_back(l, std::string(m)); });
  engine::log::Info("#W# Start level: {}", 3);
  engine::log::Error("broken");
  engine::log::RemoveListener(id);
  engine::log::Warning("unseen");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, "#W# Start level: 3");
  EXPECT_EQ(seen[1].first, engine::LogLevel::Error);
}
