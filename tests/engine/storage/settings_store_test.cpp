// The settings store on a real SQLite file: typed values, persistence across a restart,
// deletes, ordering, and the store of the run.
#include "engine/core/main_thread.h"
#include "engine/storage/settings_store.h"

#include "tests/engine/storage/storage_test_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <thread>

namespace {

using engine::SettingsStore;
namespace fs = std::filesystem;

// Each test gets its own folder, and its store file does not exist until the test opens it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  fs::path file() const { return m_Dir.path() / "settings.db"; }
  // The check matters because a store that fell back to memory would answer many of these tests
  // correctly without touching the file.
  std::unique_ptr<SettingsStore> Open() {
    auto store = SettingsStore::Open(file());
    EXPECT_TRUE(store->isPersistent());
    return store;
  }
  // A "process restart": the object goes, the same file is opened again.
  void Restart(std::unique_ptr<SettingsStore>& store) {
    // The old store must close first; assigning straight from Open would have two stores on the
    // file at once.
    store.reset();
    store = Open();
  }

  testing_support::TempDir m_Dir;
  storage_test::LogCapture m_Log;
};

const std::string kJson = R"({"id":3,"name":"小美","tags":["a","b"],"quote":"it's \"ok\""})";
// Used as key and as value: pasted into a statement instead of bound, the quote would end the
// string and the rest would run as SQL.
const std::string kSqlLooking = "x'); DROP TABLE settings; --";

TEST_F(SettingsStoreTest, TypedValuesSurviveARestart) {
  struct Text {
    std::string key, value;
  };
  // The "nul" entry gives its length explicitly, as a string built from the bare literal would
  // stop at "a". The empty key and the empty value must both count as present.
  const std::vector<Text> texts = {
      {"魅力值", "一二三，你好！"},
      {kSqlLooking, kSqlLooking},
      {"json", kJson},
      {"empty", ""},
      {"", "the empty key is a key too"},
      {"nul", std::string("a\0b", 3)},
      {"big", std::string(200000, 'z')},
  };
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"当前进度", 26}};
  // Compared exactly later, so no rounding is allowed. 1e-38 lies below the smallest normal float
  // and would be lost if tiny values were flushed to zero.
  const std::vector<std::pair<std::string, float>> floats = {
      {"quarter", 3.25f}, {"tiny", 1e-38f}, {"inf", std::numeric_limits<float>::infinity()}, {"pi", 3.14159274f}};

  auto store = Open();
  for (const auto& t : texts) store->SetString(t.key, t.value);
  for (const auto& [k, v] : ints) store->SetInt(k, v);
  for (const auto& [k, v] : floats) store->SetFloat(k, v);
  // Kept out of the list because NaN never equals itself. SQLite also turns a bound NaN into NULL,
  // so it needs care of its own to come back.
  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

  // The first round reads from the store that wrote the values, the second from one that had only
  // the file.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "before the restart" : "after the restart");
    // The defaults passed in these checks match none of the stored values, so a lost key cannot
    // pass unnoticed.
    for (const auto& t : texts) EXPECT_EQ(store->GetString(t.key, "default"), t.value) << t.key;
    for (const auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 7), v) << k;
    for (const auto& [k, v] : floats) EXPECT_EQ(store->GetFloat(k, 7), v) << k;
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 7)));
    Restart(store);
  }
  EXPECT_TRUE(m_Log.Errors().empty());
  EXPECT_TRUE(m_Log.Warnings().empty());
}

TEST_F(SettingsStoreTest, ASetterReplacesTheTypeAndOtherGettersReturnTheirDefault) {
  auto store = Open();
  store->SetInt("k", 5);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  // No conversion between types: the stored int 5 does not come back as 5.0.
  EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
  store->SetFloat("k", 2.0f);  // a float 2.0 stays a float, not an int 2
  Restart(store);
  EXPECT_EQ(store->GetInt("k", -3), -3);
  EXPECT_EQ(store->GetFloat("k"), 2.0f);
  store->SetString("k", "5");
  Restart(store);
  // The text "5" is not parsed as a number either.
  EXPECT_EQ(store->GetInt("k", -3), -3);
  EXPECT_EQ(store->GetString("k"), "5");
  EXPECT_EQ(store->GetInt("missing", 9), 9);
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(SettingsStoreTest, DeletesArePersisted) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->SetFloat("c", 3);
  store->DeleteKey("b");
  // Deleting a key that does not exist is allowed and leaves the others alone.
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("b"));
  Restart(store);
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_TRUE(store->HasKey("c"));

  store->DeleteAll();
  EXPECT_TRUE(store->All().empty());
  // Written straight after DeleteAll, so the reopened file must hold this entry and no other; the
  // two have to be saved in order.
  store->SetInt("after", 4);
  Restart(store);
  ASSERT_EQ(store->All().size(), 1u);
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(SettingsStoreTest, AllListsTypedValuesSortedByKey) {
  auto store = Open();
  store->SetString("中", "zh");
  store->SetInt("b", 2);
  store->SetFloat("aa", 0.5f);
  store->SetInt("a", 1);
  store->SetString("A", "upper");
  Restart(store);
  std::vector<std::string> keys;
  for (const auto& entry : store->All()) keys.push_back(entry.key);
  // The order is by bytes, not by language: "A" is 0x41, "a" is 0x61, and the Chinese character
  // starts with 0xE4. The keys were set in another order.
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "a", "aa", "b", "中"}));
  auto all = store->All();
  EXPECT_EQ(std::get<std::string>(all[0].value), "upper");
  EXPECT_EQ(std::get<float>(all[2].value), 0.5f);
  EXPECT_EQ(std::get<int>(all[3].value), 2);
}

TEST_F(SettingsStoreTest, EveryWriteIsInTheFileBeforeTheSetterReturns) {
  // A child process writes and dies without closing anything; the parent must see it all.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::Open(file());
    for (int i = 0; i < 50; ++i) store->SetInt("count", i);
    store->SetString("last", "写完了");
    // Deleting and setting the same key again shows that the order of writes survives too: the
    // file must end with 49, not with no value.
    store->DeleteKey("count");
    store->SetInt("count", 49);
    // _exit runs no destructors, so the store gets no chance to save while closing. It also keeps
    // the child from going on with the rest of the tests; the exit code tells the parent whether
    // the store was on disk.
    _exit(store->isPersistent() ? 0 : 1);
  }
  int status = 0;
  // Waits for the child to end, so that the parent does not open the file while writes are still
  // going on.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("count"), 49);
  EXPECT_EQ(store->GetString("last"), "写完了");
}

TEST_F(SettingsStoreTest, ClosingLeavesEverythingInTheMainFile) {
  auto store = Open();
  for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(100, char('a' + i % 26)));
  store.reset();
  EXPECT_FALSE(fs::exists(file().string() + "-wal"));
  // The database file alone, without its log, holds every value.
  fs::path copy = m_Dir.path() / "copy" / "settings.db";
  fs::create_directories(copy.parent_path());
  // Only the main file is copied, so a value left elsewhere would be missing from the copy.
  fs::copy_file(file(), copy);
  auto reopened = SettingsStore::Open(copy);
  EXPECT_EQ(reopened->All().size(), 300u);
  // 299 % 26 is 13, so this value is a run of "n".
  EXPECT_EQ(reopened->GetString("k299"), std::string(100, char('a' + 299 % 26)));
}

TEST_F(SettingsStoreTest, TheLogIsFoldedIntoTheFileInTheBackground) {
  auto store = Open();
  // Measured after opening, so the table's own pages do not count as growth.
  const auto emptySize = fs::file_size(file());
  // The values come to 60,000 bytes, so the growth of 40,000 awaited below leaves room for a part
  // that is still in the log.
  for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(200, 'x'));
  // No setter checkpoints: only the store's own thread can grow the main file, so wait for it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls with a time limit, so a store that never folds its log fails the check below instead of
  // hanging the test.
  while (fs::file_size(file()) < emptySize + 40000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(fs::file_size(file()), emptySize + 40000);
}

TEST_F(SettingsStoreTest, WritingFlatOutKeepsTheLogSmallAndLosesNothing) {
  auto store = Open();
  // Far more writes than a game makes, frames of 20 with the main-thread queue drained
  // between them: the log is restarted under way, and values held back meanwhile arrive.
  for (int i = 0; i < 3000; ++i) {
    store->SetInt("k" + std::to_string(i % 30), i);
    // Drains after writes 19, 39 and so on, the way a frame loop would, so work queued for the
    // main thread gets its turn.
    if (i % 20 == 19) engine::main_thread::Drain();
  }
  store.reset();
  EXPECT_FALSE(fs::exists(file().string() + "-wal"));
  auto reopened = Open();
  // The last 30 writes run from 2970 to 2999, and 2970 % 30 is 0, so key k ends with 2970 + k; an
  // older number means a lost write.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(reopened->GetInt("k" + std::to_string(k)), 2970 + k) << k;
}

TEST_F(SettingsStoreTest, OpenCreatesMissingFolders) {
  auto store = SettingsStore::Open(m_Dir.path() / "a" / "b" / "settings.db");
  EXPECT_TRUE(store->isPersistent());
  store->SetInt("x", 1);
  EXPECT_TRUE(fs::exists(m_Dir.path() / "a" / "b" / "settings.db"));
}

TEST(SettingsStoreInMemory, WorksWithoutAFile) {
  auto store = SettingsStore::OpenInMemory();
  EXPECT_FALSE(store->isPersistent());
  EXPECT_TRUE(store->file().empty());
  store->SetString("k", "v");
  store->DeleteKey("nope");
  EXPECT_EQ(store->GetString("k"), "v");
  // The in-memory store accepts the same calls as one on disk, deletes included.
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("k"));
}

TEST(SettingsOfTheRun, InMemoryUntilSetAndClosedWhenReplaced) {
  testing_support::TempDir dir;
  fs::path file = dir.path() / "settings.db";
  // Relies on no earlier test in this process having left a store set, which is why this one
  // clears it again below.
  EXPECT_FALSE(engine::Settings().isPersistent());
  engine::Settings().SetInt("before boot", 1);

  engine::SetSettings(SettingsStore::Open(file));
  EXPECT_TRUE(engine::Settings().isPersistent());
  // Values set before the switch stay behind in the old store; they are not carried over.
  EXPECT_FALSE(engine::Settings().HasKey("before boot"));
  engine::Settings().SetInt("progress", 3);

  // Null closes the store on disk and puts an in-memory one in its place. It has to happen before
  // the temporary folder goes at the end of the test.
  engine::SetSettings(nullptr);
  EXPECT_FALSE(engine::Settings().isPersistent());
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));  // closed, log folded in
  EXPECT_EQ(SettingsStore::Open(file)->GetInt("progress"), 3);
}

}  // namespace
