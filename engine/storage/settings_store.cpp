// The settings store: what opening does with a bad file or folder, the in-memory copy every
// read comes from, and the write path that keeps memory and file in step (or catches up
// after a failed write).
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/storage/settings_database.h"
#include "engine/storage/wal_checkpointer.h"

#include <cassert>
#include <ctime>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Renames the file and its -wal/-shm companions to "<file>.corrupt-<time>" (with a counter
// if that name is taken: rename would silently replace an earlier kept file). Returns the
// new name of the file, or an empty path when it could not be moved (logged).
fs::path MoveAside(const fs::path& file, const std::string& reason) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  std::string target = base;
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    log::Error("Settings store {} is damaged ({}) and cannot be moved aside to {}: {}", file.string(), reason, target,
               ec.message());
    return {};
  }
  for (const char* companion : {"-wal", "-shm"}) {
    fs::path from = file.string() + companion;
    if (!Exists(from)) continue;
    fs::rename(from, target + companion, ec);
    if (ec) {
      // A stale log left beside a fresh store could be replayed into it: do not start one.
      log::Error("Settings store {}: cannot move {} aside to {}: {}", file.string(), from.string(),
                 target + companion, ec.message());
      return {};
    }
  }
  log::Error("Settings store {} is damaged ({}); it was moved to {} and a fresh store starts", file.string(), reason,
             target);
  return target;
}

void AssertMainThread() {
  assert(main_thread::IsMainThread() && "the settings store is used from the main thread only");
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore());
}

Result<SettingMap> SettingsStore::ReadWithoutChanging(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return SettingMap{};
  if (!fs::is_regular_file(file, ec)) return Fail(file.string() + " is not a file");
  if (::access(file.c_str(), R_OK) != 0) return Fail(file.string() + ": " + std::generic_category().message(errno));
  Result<SettingMap> values = SettingsDatabase::ReadWithoutWriting(file);
  if (!values) return Fail(file.string() + " cannot be read as a settings store: " + values.error());
  return values;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& requested) {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  std::error_code ec;
  fs::path file = fs::absolute(requested, ec);
  if (ec) file = requested;
  store->m_File = file;

  std::string problem;
  SettingMap readable;
  fs::path folder = file.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) problem = "cannot create the folder " + folder.string() + ": " + ec.message();
  }
  if (problem.empty()) {
    SettingsDatabase::Opened opened = SettingsDatabase::Open(file);
    bool movedAside = false;
    if (opened.problem == SettingsDatabase::Problem::Damaged) {
      movedAside = !MoveAside(file, opened.error).empty();
      // Closed only now: closing deletes "<file>-wal" by name, which must by then be the
      // kept one's old name, not a fresh store's log.
      opened.damagedConnection.reset();
      if (movedAside) opened = SettingsDatabase::Open(file);
      else opened.values.clear();
    }
    if (opened.database) {
      store->m_Database = std::move(opened.database);
      store->m_Values = std::move(opened.values);
      try {
        store->m_Checkpointer = std::make_unique<WalCheckpointer>(file);
        store->m_Database->YieldTo(&store->m_Checkpointer->restarting());
      } catch (const std::system_error& e) {
        // Out of threads: the store still works, its log is folded in at close.
        log::Warning("Settings store {}: no background checkpoints ({})", file.string(), e.what());
      }
      return store;
    }
    problem = opened.error;
    readable = std::move(opened.values);
    // In a read-only folder SQLite cannot even read a WAL-mode file normally.
    if (readable.empty() && !movedAside && opened.problem == SettingsDatabase::Problem::Unwritable &&
        fs::is_regular_file(file, ec)) {
      Result<SettingMap> read = SettingsDatabase::ReadWithoutWriting(file);
      if (read) readable = std::move(*read);
      else log::Error("Settings store {} cannot be read: {}", file.string(), read.error());
    }
  }
  log::Warning("Settings store {} cannot be written ({}); this run keeps its settings in memory only{}",
               file.string(), problem,
               readable.empty() ? std::string() : " (" + std::to_string(readable.size()) + " stored values read)");
  store->m_Values = std::move(readable);
  return store;
}

SettingsStore::~SettingsStore() {
  if (!m_Database) return;
  // The checkpoint thread first: what it held back is saved below without waiting on it.
  m_Database->YieldTo(nullptr);
  m_Checkpointer.reset();
  if (m_DeleteAllUnsaved || !m_Unsaved.empty()) SaveUnsaved();
  if (m_DeleteAllUnsaved || !m_Unsaved.empty()) {
    log::Error("Settings store {}: {} changed keys could not be saved before closing", m_File.string(),
               m_Unsaved.size() + (m_DeleteAllUnsaved ? 1 : 0));
  }
  Result<void> last = m_Database->CheckpointAll();
  if (!last) {
    // Nothing is lost: SQLite replays the log at the next open.
    log::Warning("Settings store {}: the closing checkpoint failed: {}", m_File.string(), last.error());
  }
  m_Database.reset();
}

// ---- reads: memory only ----

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = m_Values.find(key);
  const int* value = it == m_Values.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = m_Values.find(key);
  const float* value = it == m_Values.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = m_Values.find(key);
  const std::string* value = it == m_Values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

bool SettingsStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

std::vector<SettingsStore::Entry> SettingsStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(m_Values.size());
  for (const auto& [key, value] : m_Values) entries.push_back({key, value});
  return entries;
}

// ---- writes: memory, then the file before returning ----

void SettingsStore::SetInt(std::string_view key, int value) { Store(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Store(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void SettingsStore::Store(std::string_view key, SettingValue value) {
  AssertMainThread();
  auto it = m_Values.find(key);
  if (it != m_Values.end()) {
    // The same value again costs no commit, unless the file still lacks it.
    if (it->second == value && !m_Unsaved.contains(key)) return;
    it->second = std::move(value);
  } else {
    m_Values.emplace(std::string(key), std::move(value));
  }
  Persist(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  AssertMainThread();
  auto it = m_Values.find(key);
  if (it == m_Values.end()) {
    if (!m_Unsaved.contains(key)) return;  // nothing stored under it
  } else {
    m_Values.erase(it);
  }
  Persist(key);
}

void SettingsStore::DeleteAll() {
  AssertMainThread();
  m_Values.clear();
  if (!m_Database) return;
  m_Unsaved.clear();  // the delete covers them all
  if (m_BatchDepth > 0) {
    m_DeleteAllUnsaved = true;  // with the rest of the batch
    return;
  }
  bool restarting = restartingNow();
  Result<void> result = m_Database->DeleteAll();
  m_DeleteAllUnsaved = !result;
  if (!result) {
    if (m_Database->lastBusy() && (restarting || restartingNow())) SaveSoon();
    else NoteWriteFailed("every key (delete all)", result.error());
    return;
  }
  NoteWriteSucceeded();
  if (m_Checkpointer) m_Checkpointer->NoteWrite();
}

void SettingsStore::BeginBatch() {
  AssertMainThread();
  ++m_BatchDepth;
}

void SettingsStore::CommitBatch() {
  AssertMainThread();
  assert(m_BatchDepth > 0 && "CommitBatch without BeginBatch");
  if (m_BatchDepth == 0 || --m_BatchDepth > 0) return;
  if (m_Database && (m_DeleteAllUnsaved || !m_Unsaved.empty())) SaveUnsaved();
}

void SettingsStore::FailWritesFromForTesting(int n) {
  m_FailFrom = n;
  m_WritesCounted = 0;
}

void SettingsStore::Persist(std::string_view key) {
  if (!m_Database) return;
  if (m_BatchDepth > 0) {
    m_Unsaved.emplace(key);  // written with the rest of the batch at its end
    return;
  }
  if (m_DeleteAllUnsaved) {
    // The pending delete-all must reach the file before anything written after it.
    m_Unsaved.emplace(key);
    SaveUnsaved();
    return;
  }
  if (!Save(key)) {
    m_Unsaved.emplace(key);
    return;
  }
  // A write that works means the cause (full disk, a lock held elsewhere) has gone.
  if (!m_Unsaved.empty()) SaveUnsaved();
}

bool SettingsStore::Save(std::string_view key) {
  auto it = m_Values.find(key);
  // Not even tried while our checkpoint restarts the log: an attempt would hold a read
  // lock the restart has to wait out.
  if (restartingNow()) {
    ++m_DeferredWrites;
    SaveSoon();
    return false;
  }
  Result<void> result = Result<void>();
  if (m_FailFrom > 0 && ++m_WritesCounted >= m_FailFrom) result = Fail("database or disk is full (a test's fault)");
  else result = it != m_Values.end() ? m_Database->Upsert(key, it->second) : m_Database->Delete(key);
  if (!result) {
    if (m_Database->lastBusy() && restartingNow()) {
      // Our own checkpoint holds the lock for a moment: saved right after, not an error.
      ++m_DeferredWrites;
      SaveSoon();
      return false;
    }
    NoteWriteFailed(key, result.error());
    return false;
  }
  NoteWriteSucceeded();
  if (m_Checkpointer) m_Checkpointer->NoteWrite();
  return true;
}

bool SettingsStore::SaveUnsaved() {
  // One transaction: keys that changed together (a batch, or writes that failed together)
  // reach the file together.
  if (restartingNow()) {
    SaveSoon();
    return false;
  }
  Result<void> begun = m_Database->Begin();
  if (!begun) {
    if (m_Database->lastBusy() && restartingNow()) SaveSoon();
    else NoteWriteFailed("a batch of keys", begun.error());
    return false;
  }
  if (m_DeleteAllUnsaved) {
    Result<void> result = m_Database->DeleteAll();
    if (!result) {
      bool busy = m_Database->lastBusy();
      m_Database->Rollback();
      if (busy && restartingNow()) SaveSoon();
      else NoteWriteFailed("every key (delete all)", result.error());
      return false;
    }
  }
  for (const std::string& key : m_Unsaved) {
    if (!Save(key)) {
      m_Database->Rollback();  // Save noted the failure; everything stays unsaved
      return false;
    }
  }
  Result<void> committed = m_Database->Commit();
  if (!committed) {
    bool busy = m_Database->lastBusy();
    m_Database->Rollback();
    if (busy && restartingNow()) SaveSoon();  // our checkpoint held the lock: again in a moment
    else NoteWriteFailed("a batch of keys", committed.error());
    return false;
  }
  m_DeleteAllUnsaved = false;
  m_Unsaved.clear();
  NoteWriteSucceeded();
  return true;
}

bool SettingsStore::restartingNow() const { return m_Checkpointer && m_Checkpointer->restarting().load(); }

void SettingsStore::SaveSoon() {
  if (m_SaveSoonPosted) return;
  m_SaveSoonPosted = true;
  // At the end of this frame (or the next): the checkpoint is over by then, usually.
  main_thread::Post([alive = std::weak_ptr<int>(m_Alive), this] {
    if (alive.expired()) return;
    m_SaveSoonPosted = false;
    // Inside a batch its commit saves them.
    if (m_BatchDepth == 0 && (!m_Unsaved.empty() || m_DeleteAllUnsaved)) SaveUnsaved();
  });
}

void SettingsStore::NoteWriteFailed(std::string_view what, const std::string& error) {
  // One line per streak of failures: a full disk would otherwise log on every setter.
  if (m_FailedWrites++ == 0) {
    log::Error("Settings store {}: cannot save \"{}\": {}. The value is kept for this run and saved once writing "
               "works again",
               m_File.string(), what, error);
  }
}

void SettingsStore::NoteWriteSucceeded() {
  if (m_FailedWrites == 0) return;
  log::Warning("Settings store {}: writing works again after {} failed writes; saving what was missed",
               m_File.string(), m_FailedWrites);
  m_FailedWrites = 0;
}

// ---- the store of the run ----

namespace {
std::unique_ptr<SettingsStore>& Slot() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}
}  // namespace

SettingsStore& Settings() {
  std::unique_ptr<SettingsStore>& store = Slot();
  if (!store) store = SettingsStore::OpenInMemory();
  return *store;
}

SettingsBatch::SettingsBatch(SettingsStore& store) : m_Store(store) { m_Store.BeginBatch(); }
SettingsBatch::~SettingsBatch() { m_Store.CommitBatch(); }

void SetSettings(std::unique_ptr<SettingsStore> store) {
  Slot().reset();  // close the old file before the new store takes over
  Slot() = std::move(store);
}

}  // namespace engine
