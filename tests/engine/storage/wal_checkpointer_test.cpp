// The checkpoint thread folds the write-ahead log into the database file by itself: after
// enough writes, or after its interval when anything was written; and a log grown long
// is restarted, so the writes after it start from its beginning again.
#include "engine/storage/wal_checkpointer.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A WAL database that never checkpoints on its own, like the store's connection.
class WalDatabase {
 public:
  explicit WalDatabase(const fs::path& file) {
    sqlite3_open(file.c_str(), &m_Db);
    sqlite3_exec(m_Db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t (v)", nullptr, nullptr,
                 nullptr);
  }
  ~WalDatabase() { sqlite3_close(m_Db); }
  void Write() { sqlite3_exec(m_Db, "INSERT INTO t VALUES (randomblob(100))", nullptr, nullptr, nullptr); }
  // Frames in the log now (a passive checkpoint of our own reports them).
  int LogFrames() {
    int frames = -1, copied = -1;
    sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    return frames;
  }

 private:
  sqlite3* m_Db = nullptr;
};

// The checkpoint happens on another thread: wait for it, within a generous deadline.
bool WaitForCheckpoints(const engine::WalCheckpointer& checkpointer, int count) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (checkpointer.checkpointsDone() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(WalCheckpointer, CheckpointsAfterEnoughWrites) {
  testing_support::TempDir dir;
  WalDatabase db(dir.path() / "s.db");
  engine::WalCheckpointer checkpointer(dir.path() / "s.db", {.writesPerCheckpoint = 20, .interval = 1h});
  for (int i = 0; i < 19; ++i) {
    db.Write();
    checkpointer.NoteWrite();
  }
  EXPECT_EQ(checkpointer.checkpointsDone(), 0);
  db.Write();
  checkpointer.NoteWrite();
  ASSERT_TRUE(WaitForCheckpoints(checkpointer, 1));
  EXPECT_GE(checkpointer.lastCheckpointedFrames(), 20);
}

TEST(WalCheckpointer, CheckpointsAfterTheIntervalWhenSomethingWasWritten) {
  testing_support::TempDir dir;
  WalDatabase db(dir.path() / "s.db");
  engine::WalCheckpointer checkpointer(dir.path() / "s.db", {.writesPerCheckpoint = 1000000, .interval = 5ms});
  db.Write();
  checkpointer.NoteWrite();
  ASSERT_TRUE(WaitForCheckpoints(checkpointer, 1));
  EXPECT_GE(checkpointer.lastCheckpointedFrames(), 1);
}

TEST(WalCheckpointer, ALongLogIsRestartedSoLaterWritesStartItAfresh) {
  testing_support::TempDir dir;
  WalDatabase db(dir.path() / "s.db");
  engine::WalCheckpointer checkpointer(dir.path() / "s.db",
                                       {.writesPerCheckpoint = 40, .interval = 1h, .restartFrames = 10});
  for (int i = 0; i < 40; ++i) {
    db.Write();
    checkpointer.NoteWrite();
  }
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (checkpointer.restartsDone() < 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(checkpointer.restartsDone(), 1);
  EXPECT_FALSE(checkpointer.restarting().load());
  db.Write();
  EXPECT_EQ(db.LogFrames(), 1);  // the log begins again instead of growing past 40 frames
}

}  // namespace

