// The SQLite side of the settings store: one connection to the store file, its table and
// the prepared statements every write reuses. Opening tells a damaged file from a folder
// that cannot be written, because the store treats the two differently.
#pragma once

#include "engine/core/result.h"
#include "engine/storage/setting_value.h"
#include "engine/storage/sqlite_handles.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsDatabase {
 public:
  enum class Problem {
    None,
    Damaged,     // not a database, corrupt, or a file that can never be opened as it is
    Unwritable,  // the folder or file cannot be written (or something outside the file failed)
  };

  struct Opened {
    std::unique_ptr<SettingsDatabase> database;  // set only when problem is None
    Problem problem = Problem::None;
    std::string error;  // what went wrong, for the log
    SettingMap values;  // everything that could be read, also when the file cannot be written
    // A damaged file's connection, still open: closing it would delete the file's -wal, so
    // it is closed only after the file and its -wal have been moved aside.
    SqliteConnection damagedConnection;
  };

  // Opens or creates the file in WAL mode, checks it and loads every row.
  static Opened Open(const std::filesystem::path& file);

  // Reads a store file without writing to it or next to it (for a read-only data folder,
  // where SQLite cannot create its WAL index).
  static Result<SettingMap> ReadWithoutWriting(const std::filesystem::path& file);

  ~SettingsDatabase();
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;

  // Each is one autocommitted statement: done and durable (WAL, synchronous=NORMAL) on return.
  Result<void> Upsert(std::string_view key, const SettingValue& value);
  Result<void> Delete(std::string_view key);
  Result<void> DeleteAll();

  // One transaction around several of the writes above: all of them reach the file, or none.
  Result<void> Begin();
  Result<void> Commit();
  void Rollback();

  // Copies the whole write-ahead log into the database file and empties it.
  Result<void> CheckpointAll();

  // Whether the last statement that failed did so because another connection held the lock.
  bool lastBusy() const { return m_LastBusy; }

  // While `*restarting` holds, the store's own checkpoint holds the write lock for a few
  // milliseconds: a write gives up almost at once instead of waiting (the store saves it
  // again right after). Any other holder is waited for as before. Null: always wait.
  void YieldTo(const std::atomic<bool>* restarting) { m_Restarting = restarting; }

 private:
  explicit SettingsDatabase(SqliteConnection db);
  Result<void> StepOnce(sqlite3_stmt* statement);
  Result<void> Exec(const char* sql);
  static int OnBusy(void* self, int attempts);

  SqliteConnection m_Db;  // declared first: the statements go before the connection
  SqliteStatement m_Upsert;
  SqliteStatement m_Delete;
  SqliteStatement m_DeleteAll;
  const std::atomic<bool>* m_Restarting = nullptr;
  bool m_LastBusy = false;
};

}  // namespace engine
