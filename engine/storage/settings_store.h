// The key-value settings store: one SQLite file in the player's data folder. Every setter
// has committed its value when it returns; reads come from memory; WAL checkpoints run on a
// background thread. Main thread only (the checkpoint thread is internal). The one
// exception: while that thread restarts the log (a few milliseconds after about every
// megabyte written) a setter does not wait for it; its value is committed at the end of
// the frame, or with the next setter, whichever comes first.
#pragma once

#include "engine/core/result.h"
#include "engine/storage/setting_value.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsDatabase;
class WalCheckpointer;

class SettingsStore {
 public:
  // Opens or creates the store file (e.g. <data folder>/settings.db). Never fails: a file
  // that is not a database, is damaged or cannot be opened is moved aside (kept, as
  // "<file>.corrupt-<time>") and a fresh store starts in its place; a folder or file that
  // cannot be written gives an in-memory store holding whatever could be read. Both logged.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<SettingsStore> OpenInMemory();
  // Every stored value of a store file, read without changing anything in its folder (no
  // file created, moved or repaired); a failure says why (damaged, unreadable, a log that
  // cannot be read). A missing file holds nothing.
  static Result<SettingMap> ReadWithoutChanging(const std::filesystem::path& file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Each key holds one typed value. A setter replaces the value and its type; a getter of
  // another type than the stored one returns its default. Keys and values are any bytes
  // (UTF-8 text, quotes, JSON).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes made between BeginBatch and the matching CommitBatch reach the file together, in
  // one transaction, when the outermost batch commits: a kill or a failed write in between
  // leaves the file with all of them or none (reads see them in memory at once). Batches
  // nest; SettingsBatch below is the scoped form.
  void BeginBatch();
  void CommitBatch();

  // For tests: every write from the next one on counts, and the one numbered `n` (from 1)
  // and all after it fail as a full disk would. 0 ends the fault.
  void FailWritesFromForTesting(int n);

  // Every key with its typed value, sorted by key (bytewise: code-point order for UTF-8).
  struct Entry {
    std::string key;
    SettingValue value;
  };
  std::vector<Entry> All() const;

  // Setters whose commit came after their return, because the checkpoint thread was
  // restarting the log (benchmarks report it).
  long long deferredWrites() const { return m_DeferredWrites; }

  // False for the in-memory store, including the fallback when the file cannot be written.
  bool isPersistent() const { return m_Database != nullptr; }
  // Changes that only memory holds now: the file could not take the last writes (kept and
  // written again once writing works). False for the in-memory store.
  bool hasUnsavedChanges() const { return m_Database && (m_DeleteAllUnsaved || !m_Unsaved.empty()); }
  // The store file, made absolute (empty for OpenInMemory).
  const std::filesystem::path& file() const { return m_File; }

 private:
  SettingsStore() = default;
  void Store(std::string_view key, SettingValue value);
  // Brings the file in step with memory for one key, after it changed in memory.
  void Persist(std::string_view key);
  // Writes one key's current state (its value in memory, or its absence) to the file.
  bool Save(std::string_view key);
  // Writes every unsaved key in one transaction; false (nothing written) when one fails.
  bool SaveUnsaved();
  // SaveUnsaved from the main-thread queue, after our checkpoint let go of the lock.
  void SaveSoon();
  bool restartingNow() const;
  void NoteWriteFailed(std::string_view what, const std::string& error);
  void NoteWriteSucceeded();

  std::filesystem::path m_File;
  std::unique_ptr<SettingsDatabase> m_Database;  // null: memory only
  std::unique_ptr<WalCheckpointer> m_Checkpointer;
  SettingMap m_Values;
  // After a failed write (disk full, a lock held elsewhere) memory stays ahead of the file;
  // these are written again after the next write that works, and at close.
  std::set<std::string, std::less<>> m_Unsaved;
  bool m_DeleteAllUnsaved = false;
  int m_FailedWrites = 0;  // since the last write that worked
  bool m_SaveSoonPosted = false;
  long long m_DeferredWrites = 0;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);  // work posted for later checks it
  int m_BatchDepth = 0;
  int m_FailFrom = 0;     // tests: the write number that starts failing
  int m_WritesCounted = 0;
};

// The store of the run, reached from anywhere on the main thread. The engine sets it at
// boot and resets it (to null) at shutdown so the file closes before static destruction;
// until then, and in unit tests that set nothing, it is an in-memory store.
SettingsStore& Settings();
// Closes the previous store. Null leaves a fresh in-memory store in its place.
void SetSettings(std::unique_ptr<SettingsStore> store);

// Opens a batch on the store for its scope: the writes inside commit together at its end.
class SettingsBatch {
 public:
  explicit SettingsBatch(SettingsStore& store = Settings());
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  SettingsStore& m_Store;
};

}  // namespace engine
