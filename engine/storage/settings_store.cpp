#include "engine/storage/settings_store.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Runs PASSIVE checkpoints on its own connection so that no setter pays for one.
class Checkpointer {
 public:
  explicit Checkpointer(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      sqlite3_close(m_Db);
      m_Db = nullptr;
      return;
    }
    sqlite3_busy_timeout(m_Db, 200);
    m_Thread = std::thread([this] { Loop(); });
  }
  ~Checkpointer() {
    {
      std::lock_guard lock(m_Mutex);
      m_Stop = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable()) m_Thread.join();
    if (m_Db) sqlite3_close(m_Db);
  }
  void NoteWrite() {
    if (++m_Writes % 64 == 0) m_Wake.notify_one();
  }

 private:
  void Loop() {
    std::unique_lock lock(m_Mutex);
    while (!m_Stop) {
      m_Wake.wait_for(lock, std::chrono::seconds(2));
      if (m_Stop) break;
      if (m_Writes.exchange(0) == 0) continue;
      lock.unlock();
      sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }
  sqlite3* m_Db = nullptr;
  std::thread m_Thread;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::atomic<int> m_Writes{0};
  bool m_Stop = false;
};

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

struct SettingsStore::Impl {
  std::filesystem::path file;
  sqlite3* db = nullptr;  // null: in memory only
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::map<std::string, Value, std::less<>> cache;
  std::unique_ptr<Checkpointer> checkpointer;
  bool writeErrorLogged = false;

  ~Impl() { Close(); }

  void Close() {
    checkpointer.reset();
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(removeAll);
    upsert = remove = removeAll = nullptr;
    if (db) {
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
      sqlite3_close(db);
      db = nullptr;
    }
  }

  void ReportWriteError(const char* what) {
    // Logged once per run: a full disk would otherwise log on every setter.
    if (writeErrorLogged) return;
    writeErrorLogged = true;
    log::Error("Settings store {}: {} failed: {} (values stay in memory for this run)", file.string(), what,
               db ? sqlite3_errmsg(db) : "no database");
  }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // Loads every row into the cache. False when the file is not a usable database.
  bool LoadAll(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      auto key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      if (!key) continue;
      switch (sqlite3_column_int(stmt, 1)) {
        case kInt: cache[key] = sqlite3_column_int(stmt, 2); break;
        case kFloat: cache[key] = float(sqlite3_column_double(stmt, 2)); break;
        default: {
          auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
          int size = sqlite3_column_bytes(stmt, 2);
          cache[key] = std::string(text ? text : "", size_t(size));
        }
      }
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  }
};

namespace {

enum class OpenResult { Ok, Corrupt, NotWritable };

OpenResult tryOpen(SettingsStore::Impl& impl, std::string& error) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(impl.file.c_str(), &impl.db, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = impl.db ? sqlite3_errmsg(impl.db) : sqlite3_errstr(rc);
    sqlite3_close(impl.db);
    impl.db = nullptr;
    std::error_code ec;
    return std::filesystem::exists(impl.file, ec) && rc != SQLITE_CANTOPEN ? OpenResult::Corrupt
                                                                            : OpenResult::NotWritable;
  }
  sqlite3_busy_timeout(impl.db, 1000);
  auto classify = [&](int code) {
    error = sqlite3_errmsg(impl.db);
    return (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_IOERR)
               ? OpenResult::NotWritable
               : OpenResult::Corrupt;
  };
  // A file that is not a database fails on its first read.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(impl.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  rc = sqlite3_step(check);
  std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return classify(rc);
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    return OpenResult::Corrupt;
  }
  if (!impl.LoadAll(error)) {
    // A database without our table is fine (a new file); anything else is damage.
    if (error.find("no such table") == std::string::npos) return OpenResult::Corrupt;
    error.clear();
  }
  rc = sqlite3_exec(impl.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  impl.Exec("PRAGMA synchronous=NORMAL");
  impl.Exec("PRAGMA wal_autocheckpoint=0");
  rc = sqlite3_exec(impl.db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  if (sqlite3_prepare_v2(impl.db, kUpsert, -1, &impl.upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(impl.db, "DELETE FROM prefs WHERE key = ?1", -1, &impl.remove, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(impl.db, "DELETE FROM prefs", -1, &impl.removeAll, nullptr) != SQLITE_OK) {
    return classify(sqlite3_errcode(impl.db));
  }
  return OpenResult::Ok;
}

void moveAside(const std::filesystem::path& file) {
  std::string suffix = ".corrupt-" + timestamp();
  std::error_code ec;
  for (const char* extra : {"", "-wal", "-shm"}) {
    std::filesystem::path from = file.string() + extra;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::path to = file.string() + suffix + extra;
    std::filesystem::rename(from, to, ec);
    if (ec) log::Error("Cannot move the damaged settings store {} aside: {}", from.string(), ec.message());
    else if (*extra == '\0') log::Error("Settings store {} is damaged; it was moved to {} and a fresh store starts", from.string(), to.string());
  }
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>()));
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  OpenResult result = tryOpen(*impl, error);
  if (result == OpenResult::Corrupt) {
    impl->Close();
    impl->cache.clear();
    if (!error.empty()) log::Error("Settings store {} cannot be read: {}", file.string(), error);
    moveAside(file);
    error.clear();
    result = tryOpen(*impl, error);
  }
  if (result != OpenResult::Ok) {
    // Keep what could be read so the player's progress still shows in this run.
    auto cache = std::move(impl->cache);
    impl->Close();
    impl->cache = std::move(cache);
    log::Warning("Settings store {} cannot be written ({}); this run keeps its settings in memory only",
                 file.string(), error.empty() ? "unknown error" : error);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
  }
  impl->checkpointer = std::make_unique<Checkpointer>(file);
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

void SettingsStore::Write(std::string_view key, Value value) {
  Impl& impl = *m_Impl;
  auto it = impl.cache.find(key);
  if (it != impl.cache.end() && it->second == value) return;  // nothing to commit
  if (impl.db) {
    sqlite3_stmt* s = impl.upsert;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(s, 2, kInt);
      sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(s, 2, kFloat);
      sqlite3_bind_double(s, 3, *f);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_int(s, 2, kString);
      sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(s) != SQLITE_DONE) impl.ReportWriteError("write");
    sqlite3_reset(s);
    if (impl.checkpointer) impl.checkpointer->NoteWrite();
  }
  if (it != impl.cache.end()) it->second = std::move(value);
  else impl.cache.emplace(std::string(key), std::move(value));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = m_Impl->cache.find(key);
  if (it == m_Impl->cache.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, value); }

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = m_Impl->cache.find(key);
  if (it == m_Impl->cache.end()) return defaultValue;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) { Write(key, value); }

std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = m_Impl->cache.find(key);
  if (it == m_Impl->cache.end()) return defaultValue;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return m_Impl->cache.find(key) != m_Impl->cache.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  Impl& impl = *m_Impl;
  auto it = impl.cache.find(key);
  if (it == impl.cache.end()) return;
  impl.cache.erase(it);
  if (!impl.db) return;
  sqlite3_reset(impl.remove);
  sqlite3_bind_text(impl.remove, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(impl.remove) != SQLITE_DONE) impl.ReportWriteError("delete");
  sqlite3_reset(impl.remove);
}

void SettingsStore::DeleteAll() {
  Impl& impl = *m_Impl;
  impl.cache.clear();
  if (!impl.db) return;
  sqlite3_reset(impl.removeAll);
  if (sqlite3_step(impl.removeAll) != SQLITE_DONE) impl.ReportWriteError("delete all");
  sqlite3_reset(impl.removeAll);
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
  std::vector<Entry> out;
  for (auto& [k, v] : m_Impl->cache) out.push_back({k, v});
  return out;
}

bool SettingsStore::isPersistent() const { return m_Impl->db != nullptr; }
const std::filesystem::path& SettingsStore::file() const { return m_Impl->file; }

namespace {
std::unique_ptr<SettingsStore>& storeSlot() {
  static std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  return store;
}
}  // namespace

SettingsStore& Settings() { return *storeSlot(); }

void SetSettings(std::unique_ptr<SettingsStore> store) {
  storeSlot() = store ? std::move(store) : SettingsStore::OpenInMemory();
}

}  // namespace engine
