// Asset reads that fail hand the caller the reason, as well as logging it.
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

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

// Every kind of file a read can meet ends in a value or in one error line naming the path,
// never in an exception (a stream read of a directory throws) or a blocked frame (a FIFO).
TEST(AssetsTest, ReadsOfEveryKindOfFileNeverThrow) {
  engine::log::SetConsoleEnabled(false);
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "regular.txt") << "abc";
  std::ofstream(dir.path() / "empty.txt");
  std::filesystem::create_directory(dir.path() / "w1.jpg");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  std::ofstream(dir.path() / "locked.txt") << "secret";
  std::filesystem::permissions(dir.path() / "locked.txt", std::filesystem::perms::none);
  bool root = ::geteuid() == 0;  // permissions do not stop root

  struct Case {
    std::filesystem::path file;
    bool readable;
    size_t size;
  } cases[] = {
      {dir.path() / "regular.txt", true, 3},
      {dir.path() / "empty.txt", true, 0},
      {dir.path() / "w1.jpg", false, 0},               // a directory in place of a picture
      {dir.path() / "pipe", false, 0},                 // a FIFO: refused at once, not waited on
      {dir.path() / "missing.png", false, 0},
      {"/proc/self/mem", false, 0},                    // a read that fails with an I/O error
      {dir.path() / "locked.txt", root, root ? 6u : 0u},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::Result<std::vector<uint8_t>> bytes = engine::assets::ReadBytes(c.file);
    engine::log::RemoveListener(id);
    if (c.readable) {
      ASSERT_TRUE(bytes) << c.file << ": " << bytes.error();
      EXPECT_EQ(bytes->size(), c.size) << c.file;
      EXPECT_TRUE(errors.empty()) << c.file;
    } else {
      EXPECT_FALSE(bytes) << c.file;
      ASSERT_EQ(errors.size(), 1u) << c.file;
      EXPECT_NE(errors[0].find(c.file.string()), std::string::npos) << errors[0];
    }
  }
}

}  // namespace
