#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::SettingsStore;
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsoleEnabled(false);
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) lines.emplace_back(line);
    });
  }
  void TearDown() override { engine::log::RemoveListener(m_Listener); }
  fs::path file() const { return dir.path() / "settings.db"; }
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  testing_support::TempDir dir;
  std::vector<std::string> lines;
  int m_Listener = 0;
};

TEST_F(SettingsStoreTest, TypedValuesSurviveARestart) {
  {
    auto store = SettingsStore::Open(file());
    ASSERT_TRUE(store->isPersistent());
    store->SetInt("CurrentProgress", 4);
    store->SetFloat("volume", 0.5f);
    store->SetString("Photos", R"(["海边合影"])");
    store->SetString("it's'; DROP TABLE prefs;--", "\"quoted\"");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = SettingsStore::Open(file());
  EXPECT_EQ(store->GetInt("CurrentProgress"), 4);
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.5f);
  EXPECT_EQ(store->GetString("Photos"), R"(["海边合影"])");
  EXPECT_EQ(store->GetString("it's'; DROP TABLE prefs;--"), "\"quoted\"");
  EXPECT_FALSE(store->HasKey("gone"));
  // A getter of another type answers its default.
  EXPECT_EQ(store->GetInt("Photos", -3), -3);
  EXPECT_EQ(store->GetString("CurrentProgress", "none"), "none");
  auto all = store->All();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.front().key, "CurrentProgress");  // sorted
}

TEST_F(SettingsStoreTest, DeleteAllIsPersisted) {
  {
    auto store = SettingsStore::Open(file());
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->DeleteAll();
    store->SetInt("c", 3);
  }
  auto store = SettingsStore::Open(file());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
  auto writeGarbage = [&] {
    std::ofstream out(file(), std::ios::binary | std::ios::trunc);
    out << "this is not a database, just some bytes of a hand-edited file";
  };
  auto truncateRealStore = [&] {
    {
      auto store = SettingsStore::Open(file());
      for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(300, 'x'));
    }
    fs::resize_file(file(), 1500);
  };
  for (auto damage : {std::function<void()>(writeGarbage), std::function<void()>(truncateRealStore)}) {
    for (auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    lines.clear();
    damage();
    auto store = SettingsStore::Open(file());
    EXPECT_TRUE(store->isPersistent());
    store->SetInt("CurrentProgress", 1);
    EXPECT_EQ(store->GetInt("CurrentProgress"), 1);
    int kept = 0;
    for (auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().find("settings.db.corrupt-") == 0) ++kept;
    EXPECT_GE(kept, 1) << "the damaged file is kept";
    EXPECT_TRUE(Logged(file().string())) << "the log names the file";
  }
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeWrittenGivesAnInMemoryStore) {
  // A path under a regular file can never be created, even by root.
  std::ofstream(dir.path() / "blocker") << "x";
  auto store = SettingsStore::Open(dir.path() / "blocker" / "settings.db");
  EXPECT_FALSE(store->isPersistent());
  store->SetInt("Charm", 100);
  EXPECT_EQ(store->GetInt("Charm"), 100);
  EXPECT_EQ(lines.size(), 1u) << "said once";
}

TEST_F(SettingsStoreTest, AReadOnlyFolderKeepsWhatWasStored) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  { SettingsStore::Open(file())->SetInt("CurrentProgress", 9); }
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(file(), fs::perms::owner_read);
  auto store = SettingsStore::Open(file());
  EXPECT_EQ(store->GetInt("CurrentProgress"), 9);
  store->SetInt("CurrentProgress", 10);
  EXPECT_EQ(store->GetInt("CurrentProgress"), 10);
  fs::permissions(dir.path(), fs::perms::owner_all);
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
