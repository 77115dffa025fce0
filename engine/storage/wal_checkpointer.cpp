// The checkpoint thread of the settings store. PASSIVE checkpoints never wait for the main
// connection and never take its write lock, so setters keep their few-microsecond cost; a
// RESTART after one that left a long log takes the lock for a moment (see the header).
#include "engine/storage/wal_checkpointer.h"

#include "engine/core/log.h"
#include "engine/storage/sqlite_handles.h"

namespace engine {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file) : WalCheckpointer(file, Options{}) {}

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, Options options)
    : m_File(file), m_Options(options), m_Thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_one();
  m_Thread.join();
}

void WalCheckpointer::NoteWrite() {
  // Notified without the mutex: a wake-up lost in the race is caught by the interval.
  if (m_WritesSinceCheckpoint.fetch_add(1, std::memory_order_relaxed) + 1 == m_Options.writesPerCheckpoint) {
    m_Wake.notify_one();
  }
}

void WalCheckpointer::Run() {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(m_File.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (rc != SQLITE_OK) {
    // The store still works; its log just grows until the checkpoint at close.
    log::Warning("Settings store {}: no background checkpoints ({})", m_File.string(),
                 db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
    return;
  }
  // The restart waits for the main connection's write of the moment (microseconds).
  sqlite3_busy_timeout(db.get(), 100);
  // A connection that has not read the file yet does not know it is in WAL mode, and
  // its checkpoints would do nothing.
  sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  bool errorLogged = false;
  std::unique_lock lock(m_Mutex);
  while (!m_Stop) {
    m_Wake.wait_for(lock, m_Options.interval, [this] {
      return m_Stop || m_WritesSinceCheckpoint.load(std::memory_order_relaxed) >= m_Options.writesPerCheckpoint;
    });
    if (m_Stop) break;
    if (m_WritesSinceCheckpoint.exchange(0) == 0) continue;
    lock.unlock();
    int logFrames = 0;
    int copiedFrames = 0;
    rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc == SQLITE_OK) {
      m_LastCheckpointedFrames.store(copiedFrames);
      m_CheckpointsDone.fetch_add(1);
      if (logFrames > m_Options.restartFrames) {
        // Most frames are in the file by now: what is left is quick to fold in.
        m_Restarting.store(true);
        rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        m_Restarting.store(false);
        if (rc == SQLITE_OK) m_RestartsDone.fetch_add(1);
        else rc = SQLITE_BUSY;  // tried again after the next writes; never logged
      }
    }
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED && !errorLogged) {
      errorLogged = true;
      log::Error("Settings store {}: background checkpoint failed: {}", m_File.string(), sqlite3_errmsg(db.get()));
    }
    lock.lock();
  }
}

}  // namespace engine
