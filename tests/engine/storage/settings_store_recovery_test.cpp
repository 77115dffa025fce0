// The settings store facing bad files, unwritable folders and failing writes: never a
// crash, nothing of the player's deleted, and a clear line in the log.
#include "engine/storage/settings_store.h"

#include "tests/engine/storage/storage_test_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace {

using engine::Result;
using engine::SettingMap;
using engine::SettingsBatch;
using engine::SettingsStore;
using storage_test::FilesStartingWith;
using storage_test::ReadBytes;
using storage_test::WriteBytes;
namespace fs = std::filesystem;

// Gives each test its own folder and log capture, so kept files and message counts start from
// nothing.
class SettingsStoreRecoveryTest : public ::testing::Test {
 public:  // the damage cases below reach in
  fs::path file() const { return m_Dir.path() / "settings.db"; }

  // A real store with enough rows to span many pages, closed cleanly.
  void WriteRealStore() {
    // The values alone come to 80,000 bytes, so cutting the file in half removes real pages. The
    // store closes when this function returns, before the caller damages the file.
    auto store = SettingsStore::Open(file());
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }

  // Goes through a connection of its own, past the store, to make files the store would not write
  // itself.
  void Sql(const fs::path& db, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
  }

 protected:
  testing_support::TempDir m_Dir;
  storage_test::LogCapture m_Log;
};

struct DamageCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void(SettingsStoreRecoveryTest&)> damage;
};

// Without this, GoogleTest would print the parameter as raw bytes. It is found by argument lookup,
// so it must stay in the namespace of DamageCase.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedStoreTest : public SettingsStoreRecoveryTest, public ::testing::WithParamInterface<DamageCase> {};

// Damages the file, opens the store on it, and then checks three things: the old bytes are kept
// under a new name, the log tells where, and the new store really saves.
TEST_P(DamagedStoreTest, IsMovedAsideAndKeptAndAFreshStoreStarts) {
  GetParam().damage(*this);
  // Taken before Open, which moves the file away and puts a new one at the same path.
  const std::string damaged = ReadBytes(file());
  const bool hadLog = fs::exists(file().string() + "-wal");
  const std::string damagedLog = hadLog ? ReadBytes(file().string() + "-wal") : "";

  auto store = SettingsStore::Open(file());
  ASSERT_TRUE(store->isPersistent());
  EXPECT_TRUE(store->All().empty());

  auto kept = FilesStartingWith(m_Dir.path(), "settings.db.corrupt-");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(ReadBytes(kept[0]), damaged);
  if (hadLog) {
    // Its log goes with it, under the same new name.
    fs::path keptLog = kept[0].string() + "-wal";
    ASSERT_TRUE(fs::exists(keptLog));
    EXPECT_EQ(ReadBytes(keptLog), damagedLog);
  }
  auto errors = m_Log.Errors();
  ASSERT_FALSE(errors.empty());
  bool namesBoth = false;
  for (const auto& line : errors) {
    // The space after the path matters: the kept file's name begins with the same text, followed
    // by ".corrupt-", so without the space the new name alone would satisfy both searches.
    namesBoth |= line.find(file().string() + " ") != std::string::npos && line.find(kept[0].string()) != std::string::npos;
  }
  EXPECT_TRUE(namesBoth) << errors[0];

  store->SetString("fresh", "新的");
  // Closed before the path is opened again, so the value has to come from the file.
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file())->GetString("fresh"), "新的");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"RandomBytes",
                   [](SettingsStoreRecoveryTest& t) {
                     // The fixed seed gives the same bytes on each run, so a failure can be
                     // repeated.
                     std::mt19937 random(42);
                     std::string bytes(8192, '\0');
                     for (char& c : bytes) c = char(random());
                     WriteBytes(t.file(), bytes);
                     // A file beside the store under the log's name makes this case also cover
                     // moving the log along with it.
                     WriteBytes(t.file().string() + "-wal", "not a log either");
                   }},
        DamageCase{"TruncatedToHalf",
                   [](SettingsStoreRecoveryTest& t) {
                     t.WriteRealStore();
                     // The start of the file stays intact, so the damage shows only in the pages
                     // that are gone.
                     fs::resize_file(t.file(), fs::file_size(t.file()) / 2);
                   }},
        DamageCase{"TruncatedInsideTheHeader",
                   [](SettingsStoreRecoveryTest& t) {
                     t.WriteRealStore();
                     // SQLite's header is 100 bytes long, so 50 bytes do not even hold that.
                     fs::resize_file(t.file(), 50);
                   }},
        DamageCase{"TableOfAnotherShape",
                   [](SettingsStoreRecoveryTest& t) {
                     // A sound SQLite database whose settings table lacks the expected columns:
                     // here the contents are wrong, not the bytes.
                     t.Sql(t.file(), "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2)");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreRecoveryTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne) {
  WriteBytes(file(), "first bad file, not a database at all.........................................");
  // The returned store is dropped at once, so the file is closed again before the next line
  // overwrites the fresh database.
  SettingsStore::Open(file());
  WriteBytes(file(), "second bad file, also not a database..........................................");
  SettingsStore::Open(file());
  auto kept = FilesStartingWith(m_Dir.path(), "settings.db.corrupt-");
  // The two opens come moments apart, so the kept names must differ even then.
  ASSERT_EQ(kept.size(), 2u);
  // Different contents show that neither kept file was written over by the other.
  EXPECT_NE(ReadBytes(kept[0]), ReadBytes(kept[1]));
}

// SQLite takes a file of zero length for a database with nothing in it, so there is nothing to
// move aside or report.
TEST_F(SettingsStoreRecoveryTest, AnEmptyFileIsAnEmptyStoreNotDamage) {
  WriteBytes(file(), "");
  auto store = SettingsStore::Open(file());
  EXPECT_TRUE(store->isPersistent());
  EXPECT_TRUE(FilesStartingWith(m_Dir.path(), "settings.db.corrupt-").empty());
  EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(SettingsStoreRecoveryTest, AFolderThatCannotBeCreatedGivesAnInMemoryStoreAndOneWarning) {
  // A regular file in the folder's place stops even root, so this needs no change of user.
  WriteBytes(m_Dir.path() / "data", "a regular file where the data folder should be");
  fs::path inside = m_Dir.path() / "data" / "settings.db";
  auto store = SettingsStore::Open(inside);
  EXPECT_FALSE(store->isPersistent());
  store->SetInt("Charm", 100);
  // A second write on purpose: the warning belongs to opening, and must not be repeated for each
  // value set.
  store->SetInt("Charm", 120);
  EXPECT_EQ(store->GetInt("Charm"), 120);
  auto warnings = m_Log.Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(inside.string()), std::string::npos);
  EXPECT_TRUE(m_Log.Errors().empty());
}

// Permissions do not bind root: as root, the files are handed to "nobody" and this thread
// checks file access as that user (the file capabilities go with a non-zero fs uid).
class FileAccessAsNobody {
 public:
  // Does nothing unless run as root, as permissions already bind an ordinary user.
  explicit FileAccessAsNobody(const fs::path& dir) : m_Dir(dir), m_Active(geteuid() == 0) {
    if (!m_Active) return;
    // Ownership changes first, because the thread loses the right to chown once its file-system
    // uid is no longer 0.
    Chown(kNobody);
    setfsuid(kNobody);
    setfsgid(kNobody);
  }
  // Also runs when a test skips or fails early, so later tests do not go on as nobody.
  ~FileAccessAsNobody() {
    if (!m_Active) return;
    // The uid goes back first, which returns the right to chown that the last step needs.
    setfsuid(0);
    setfsgid(0);
    Chown(0);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  // Covers the folder and its direct entries, enough for the store and the files beside it; lchown
  // changes a symbolic link itself, not its target.
  void Chown(uid_t id) {
    if (lchown(m_Dir.c_str(), id, id) != 0) ADD_FAILURE() << "chown " << m_Dir;
    for (const auto& entry : fs::directory_iterator(m_Dir)) lchown(entry.path().c_str(), id, id);
  }
  fs::path m_Dir;
  // Decided once at construction, so the destructor undoes only what was done.
  bool m_Active;
};

// A temporary folder under a private parent cannot be reached by nobody at all.
bool Reachable(const fs::path& file) {
  // stat needs search permission on the folders along the path but no read permission on the file,
  // so a failure here points to the path and not to the file's own mode.
  struct stat info;
  return stat(file.c_str(), &info) == 0;
}

// Either the data folder or the store file itself is read-only.
class ReadOnlyStoreTest : public SettingsStoreRecoveryTest, public ::testing::WithParamInterface<bool> {
 protected:
  // True locks the folder, so nothing can be created beside the store; false locks only the store
  // file.
  fs::path locked() const { return GetParam() ? m_Dir.path() : file(); }
};

TEST_P(ReadOnlyStoreTest, GivesTheStoredValuesInMemoryAndTouchesNothing) {
  {
    auto store = SettingsStore::Open(file());
    store->SetInt("CurrentProgress", 12);
    store->SetString("Photos", R"(["a","b"])");
  }
  // The block above has closed the store, so these bytes already hold both values.
  const std::string before = ReadBytes(file());
  {
    FileAccessAsNobody nobody(m_Dir.path());
    if (!Reachable(file())) GTEST_SKIP() << "nobody cannot reach " << m_Dir.path();
    // Read and execute without write: a locked folder can still be listed and entered. The mode
    // binds because the current file user owns the path.
    fs::permissions(locked(), fs::perms::owner_read | fs::perms::owner_exec);

    auto store = SettingsStore::Open(file());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->GetInt("CurrentProgress"), 12);
    EXPECT_EQ(store->GetString("Photos"), R"(["a","b"])");
    // This change lives in memory only; the byte comparison at the end shows that it never reached
    // the file.
    store->SetInt("CurrentProgress", 13);
    EXPECT_EQ(store->GetInt("CurrentProgress"), 13);
    // Closed while still locked, so that closing cannot write the 13 once permissions are back.
    store.reset();
    fs::permissions(locked(), fs::perms::owner_all);
  }
  EXPECT_EQ(ReadBytes(file()), before);
  EXPECT_TRUE(FilesStartingWith(m_Dir.path(), "settings.db.corrupt-").empty());
  auto warnings = m_Log.Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(file().string()), std::string::npos);
  EXPECT_TRUE(m_Log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Locked, ReadOnlyStoreTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Folder" : "File"); });

// Another connection holding the write lock makes the store's writes fail (after its short
// busy wait) the way a full disk would, and lets them work again on release.
class WriteLock {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
  // write. If it cannot, held() stays false, so tests assert it before relying on the lock.
  explicit WriteLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &m_Db);
    m_Held = sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() {
    Release();
    sqlite3_close(m_Db);
  }
  bool held() const { return m_Held; }
  // Can be called early and again from the destructor: m_Held lets only the first call commit.
  void Release() {
    if (m_Held) sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr);
    m_Held = false;
  }

 private:
  sqlite3* m_Db = nullptr;
  bool m_Held = false;
};

TEST_F(SettingsStoreRecoveryTest, FailedWritesKeepTheValueAndAreSavedOnceWritingWorks) {
  auto store = SettingsStore::Open(file());
  store->SetInt("Charm", 100);
  store->SetString("gone", "soon");
  {
    WriteLock lock(file());
    ASSERT_TRUE(lock.held());
    // Both changes miss the file but must show in memory at once; the next two checks read them
    // back through the same store.
    store->SetInt("Charm", 150);
    store->DeleteKey("gone");
    EXPECT_EQ(store->GetInt("Charm"), 150);
    EXPECT_FALSE(store->HasKey("gone"));
    auto errors = m_Log.Errors();
    ASSERT_EQ(errors.size(), 1u);  // one line for the whole streak
    EXPECT_NE(errors[0].find(file().string()), std::string::npos);
    EXPECT_NE(errors[0].find("Charm"), std::string::npos);
  }
  store->SetInt("CheckInCount", 1);  // works, and brings the missed ones along
  // The whole episode costs one error and one warning, however many writes failed.
  EXPECT_EQ(m_Log.Warnings().size(), 1u);
  store.reset();
  // Only a reopened store proves that the delayed value and the delayed delete reached the file.
  store = SettingsStore::Open(file());
  EXPECT_EQ(store->GetInt("Charm"), 150);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("CheckInCount"), 1);
}

TEST_F(SettingsStoreRecoveryTest, AFailedDeleteAllStillComesBeforeLaterWrites) {
  auto store = SettingsStore::Open(file());
  store->SetInt("old", 1);
  {
    WriteLock lock(file());
    ASSERT_TRUE(lock.held());
    // Fails under the lock and has to be caught up in order: replayed after the next write it
    // would wipe "new", and forgotten it would leave "old" behind.
    store->DeleteAll();
  }
  store->SetInt("new", 2);
  store.reset();
  store = SettingsStore::Open(file());
  // Exactly one entry rules out both mistakes.
  ASSERT_EQ(store->All().size(), 1u);
  EXPECT_EQ(store->GetInt("new"), 2);
}

TEST_F(SettingsStoreRecoveryTest, ValuesStillUnsavedAtCloseAreTriedOnceMore) {
  auto store = SettingsStore::Open(file());
  WriteLock lock(file());
  ASSERT_TRUE(lock.held());
  store->SetInt("Charm", 5);
  // No setter runs between the release and the close, so closing is what has to save the value.
  lock.Release();
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file())->GetInt("Charm"), 5);
}

}  // namespace

namespace {

// A store whose newest value lives only in its write-ahead log, with no WAL index beside it
// (what a copy, or a crash in a folder that then became read-only, leaves).
void LeaveValueInTheLogOnly(const fs::path& file) {
  {
    auto store = SettingsStore::Open(file);
    store->SetInt("CurrentProgress", 2);
  }  // closed: checkpointed, no log
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  // Normally the last connection to close folds the log into the database and deletes it; this
  // switch leaves the log in place.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With automatic checkpoints off as well, the 5 stays in the log while the main file keeps the
  // 2.
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA wal_autocheckpoint=0; UPDATE settings SET value = 5 WHERE key = 'CurrentProgress'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  // Without the index, a reader has to find the newest value from the log itself.
  fs::remove(file.string() + "-shm");
  // Guards the set-up: with no log left, the tests below would prove nothing.
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

}  // namespace

TEST_F(SettingsStoreRecoveryTest, AStoreThePlayerMayNotReadIsNotDamage) {
  {
    auto store = SettingsStore::Open(file());
    store->SetInt("CurrentProgress", 12);
  }
  const std::string before = ReadBytes(file());
  {
    FileAccessAsNobody nobody(m_Dir.path());
    if (!Reachable(file())) GTEST_SKIP() << "nobody cannot reach " << m_Dir.path();
    // Even the owner may not read now. This must come after the change of user, since root would
    // not be stopped by the mode.
    fs::permissions(file(), fs::perms::none);
    auto store = SettingsStore::Open(file());
    EXPECT_FALSE(store->isPersistent());  // memory only, and the player is told by the game
    // Reading has to fail outright; an empty map would look like a store without values.
    EXPECT_FALSE(SettingsStore::ReadWithoutChanging(file()));
    store.reset();
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(ReadBytes(file()), before);
  // An unreadable file may be perfectly good, so it has to stay under its own name.
  EXPECT_TRUE(FilesStartingWith(m_Dir.path(), "settings.db.corrupt-").empty());
  EXPECT_EQ(SettingsStore::Open(file())->GetInt("CurrentProgress"), 12);
}

TEST_F(SettingsStoreRecoveryTest, AValueInTheWriteAheadLogIsReadWithoutWritingBesideTheFile) {
  LeaveValueInTheLogOnly(file());
  const std::string store = ReadBytes(file()), log = ReadBytes(file().string() + "-wal");
  Result<SettingMap> values = SettingsStore::ReadWithoutChanging(file());
  ASSERT_TRUE(values) << values.error();
  EXPECT_EQ(std::get<int>(values->at("CurrentProgress")), 5);  // not the stale 2 of the file alone
  // An ordinary SQLite open of such a database would create this index file.
  EXPECT_FALSE(fs::exists(file().string() + "-shm"));
  EXPECT_EQ(ReadBytes(file()), store);
  EXPECT_EQ(ReadBytes(file().string() + "-wal"), log);

  // The same store in a folder the game may not write: the run reads the newest value.
  {
    FileAccessAsNobody nobody(m_Dir.path());
    if (!Reachable(file())) GTEST_SKIP() << "nobody cannot reach " << m_Dir.path();
    // Now the index cannot be created at all, so opening has to manage without it.
    fs::permissions(m_Dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto readOnly = SettingsStore::Open(file());
    EXPECT_FALSE(readOnly->isPersistent());
    EXPECT_EQ(readOnly->GetInt("CurrentProgress"), 5);
    readOnly.reset();
    fs::permissions(m_Dir.path(), fs::perms::owner_all);
  }
}

TEST_F(SettingsStoreRecoveryTest, ABatchReachesTheFileWholeOrNotAtAll) {
  // Writes fail from the given one onwards. The batch holds three, so 1 to 3 each break it at a
  // different point and 4 lets it through.
  for (int failFrom = 1; failFrom <= 4; ++failFrom) {
    SCOPED_TRACE(failFrom);
    fs::remove(file());
    auto store = SettingsStore::Open(file());
    store->FailWritesFromForTesting(failFrom);
    {
      // The batch ends with this scope, so the file is looked at only after the closing brace.
      SettingsBatch together(*store);
      store->SetInt("CurrentProgress", 4);
      store->SetString("Photos", R"(["海边"])");
      store->SetString("NewPhotos", R"(["海边"])");
    }
    EXPECT_EQ(store->GetInt("CurrentProgress"), 4);  // memory has it at once
    Result<SettingMap> onDisk = SettingsStore::ReadWithoutChanging(file());
    ASSERT_TRUE(onDisk) << onDisk.error();
    bool saved = failFrom > 3;
    // Only 3 or 0 will do; 1 or 2 would mean that part of a batch was saved.
    EXPECT_EQ(onDisk->size(), saved ? 3u : 0u);
    store->FailWritesFromForTesting(0);
    store->SetInt("Charm", 1);  // writing works again: the whole batch follows
    onDisk = SettingsStore::ReadWithoutChanging(file());
    // The three batch values plus Charm, whether the batch was saved at first or had to be caught
    // up.
    EXPECT_EQ(onDisk->size(), 4u);
  }
}
