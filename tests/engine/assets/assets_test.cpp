// Asset reads that fail hand the caller the reason, as well as logging it.
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(AssetsTest, FailuresCarryTheirReason) {
  engine::log::SetConsoleEnabled(false);
  testing_support::TempDir dir;
  struct Case {
    const char* relative;
    const char* reason;
  } cases[] = {
      {"../outside.txt", "leaves the assets folder"},
      {"/etc/passwd", "not a relative path"},
  };
  for (const Case& c : cases) {
    engine::Result<std::filesystem::path> path = engine::assets::Resolve(dir.path(), c.relative);
    ASSERT_FALSE(path) << c.relative;
    EXPECT_NE(path.error().find(c.reason), std::string::npos) << path.error();
    EXPECT_NE(path.error().find(c.relative), std::string::npos) << path.error();
  }
  engine::Result<std::string> missing = engine::assets::ReadText(dir.path() / "missing.json");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("missing.json"), std::string::npos) << missing.error();
}

TEST(AssetsTest, ATextReadDropsAByteOrderMark) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "bom.txt") << "\xEF\xBB\xBFhello";
  engine::Result<std::string> text = engine::assets::ReadText(dir.path() / "bom.txt");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, "hello");
  EXPECT_TRUE(text.error().empty());
}

}  // namespace
