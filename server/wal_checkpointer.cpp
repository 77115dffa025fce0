// The background checkpoint thread of the service database.
#include "server/wal_checkpointer.h"

#include "server/sqlite_handles.h"

#include <spdlog/spdlog.h>

namespace chatgame::server {

// Runs a thread with its own connection that moves WAL content into the database file. Writers
// only raise a counter; the thread wakes at the threshold or after the interval, and destruction
// stops and joins it.
WalCheckpointer::WalCheckpointer(std::filesystem::path file, Options options)
    : m_File(std::move(file)), m_Options(options), m_Thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    // Setting the flag under the mutex keeps Run from missing it between its test and its sleep.
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  m_Thread.join();
}

void WalCheckpointer::NoteWrite() {
  // Only the write that exactly reaches the threshold wakes the thread.
  if (m_WritesSinceCheckpoint.fetch_add(1) + 1 == m_Options.writesPerCheckpoint) m_Wake.notify_all();
}

void WalCheckpointer::Run() {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(m_File.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  SqliteConnection connection(raw);
  if (rc != SQLITE_OK) {
    spdlog::error("Background checkpoints off: cannot open {}: {}", m_File.string(),
                  raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    return;
  }
  std::unique_lock lock(m_Mutex);
  while (!m_Stop) {
    m_Wake.wait_for(lock, m_Options.interval, [this] {
      return m_Stop || m_WritesSinceCheckpoint.load() >= m_Options.writesPerCheckpoint;
    });
    // Zeroed before the checkpoint, so writes made during it count towards the next. An interval
    // without writes does nothing.
    if (m_Stop || m_WritesSinceCheckpoint.exchange(0) == 0) continue;
    // Released so the destructor can set the flag meanwhile.
    lock.unlock();
    // Passive: copies what no reader still needs and never makes a request wait.
    int logFrames = 0, copiedFrames = 0;
    rc = sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc == SQLITE_OK) ++m_CheckpointsDone;
    else if (rc != SQLITE_BUSY) spdlog::error("Checkpoint of {} failed: {}", m_File.string(), sqlite3_errmsg(raw));
    lock.lock();
  }
}

}  // namespace chatgame::server
