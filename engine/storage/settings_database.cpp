// Opening, checking and writing the settings store's SQLite file. Every key and value is
// bound as a parameter; no SQL text is ever built from them.
#include "engine/storage/settings_database.h"

#include "engine/core/log.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A second instance of the game may hold the write lock for a moment; waiting longer
// would freeze the frame that called the setter.
constexpr int kBusyTimeoutMs = 250;


// The type column keeps what the setter was (a float 2.0 stays a float). The value column
// has no declared type, so SQLite stores each value exactly as bound.
enum StoredType { kStoredInt = 0, kStoredFloat = 1, kStoredText = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

// Damage is what lives in the file itself; anything else (permissions, locks, I/O,
// memory) leaves the file alone.
SettingsDatabase::Problem ProblemOf(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:  // e.g. a "settings" table whose columns are not ours
      return SettingsDatabase::Problem::Damaged;
    default:
      return SettingsDatabase::Problem::Unwritable;
  }
}

std::string ErrorText(sqlite3* db, int code) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  // The OS error is only meaningful for failures that came from the OS.
  int primary = code & 0xff;
  bool fromSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
                    primary == SQLITE_PERM || primary == SQLITE_FULL;
  int osError = db && fromSystem ? sqlite3_system_errno(db) : 0;
  if (osError != 0) text += " (" + std::generic_category().message(osError) + ")";
  return text;
}

SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return SqliteStatement(raw);
}

// Runs one statement to its first row (or the end); `firstText` gets column 0 of that row.
int QueryFirst(sqlite3* db, const char* sql, std::string* firstText) {
  int rc = SQLITE_OK;
  SqliteStatement statement = Prepare(db, sql, rc);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW && firstText) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    *firstText = text ? text : "";
  }
  return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  int size = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(bytes, size_t(size)) : std::string();
}

bool DecodeValue(sqlite3_stmt* row, SettingValue& value) {
  int storage = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int(row, 1)) {
    case kStoredInt: {
      sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (storage != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX) return false;
      value = int(number);
      return true;
    }
    case kStoredFloat:
      // SQLite keeps NaN as NULL.
      if (storage == SQLITE_NULL) value = std::numeric_limits<float>::quiet_NaN();
      else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) value = float(sqlite3_column_double(row, 2));
      else return false;
      return true;
    case kStoredText:
      if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return false;
      value = ColumnBytes(row, 2);
      return true;
    default:
      return false;
  }
}

// Loads every row. A row this code cannot read is skipped (and logged), not fatal: the
// other settings of the player are still good.
int LoadRows(sqlite3* db, const fs::path& file, SettingMap& values) {
  int rc = SQLITE_OK;
  SqliteStatement select = Prepare(db, kSelectAll, rc);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnBytes(select.get(), 0);
    SettingValue value;
    if (DecodeValue(select.get(), value)) {
      values.insert_or_assign(std::move(key), std::move(value));
    } else {
      log::Warning("Settings store {}: the stored value of key \"{}\" has an unknown form and is ignored",
                   file.string(), key);
    }
  }
  return rc;
}

bool HasSettingsTable(sqlite3* db, int& rc) {
  std::string found;
  rc = QueryFirst(db, "SELECT 'yes' FROM sqlite_master WHERE type = 'table' AND name = 'settings'", &found);
  return found == "yes";
}

// "file:" URI of a path, every byte outside the unreserved set percent-encoded.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(file).string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                 c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace

SettingsDatabase::SettingsDatabase(SqliteConnection db) : m_Db(std::move(db)) {
  sqlite3_busy_handler(m_Db.get(), &SettingsDatabase::OnBusy, this);
}

int SettingsDatabase::OnBusy(void* raw, int attempts) {
  auto* self = static_cast<SettingsDatabase*>(raw);
  // The store's own checkpoint: give up at once, the store saves the value right after.
  if (self->m_Restarting && self->m_Restarting->load(std::memory_order_relaxed)) return 0;
  if (attempts >= kBusyTimeoutMs) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 1;
}
SettingsDatabase::~SettingsDatabase() = default;

SettingsDatabase::Opened SettingsDatabase::Open(const fs::path& file) {
  Opened out;
  std::error_code ec;
  const bool existed = fs::exists(file, ec);

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  SqliteConnection db(raw);  // SQLite hands out a handle even on failure, for the message
  if (rc != SQLITE_OK) {
    out.error = ErrorText(db.get(), rc);
    // A folder in the file's place can never be opened as a store: damaged. A file we may
    // not read (permission denied) is the player's store all the same: it is left where it
    // is, never moved aside, and the run keeps its settings in memory.
    int osError = db ? sqlite3_system_errno(db.get()) : 0;
    bool permanent = osError == EISDIR;
    out.problem = existed && permanent ? Problem::Damaged : Problem::Unwritable;
    return out;
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);  // until the database object sets its own handler

  auto failed = [&](int code, const char* step) {
    out.problem = ProblemOf(code);
    out.error = std::string(step) + ": " + ErrorText(db.get(), code);
    if (out.problem == Problem::Damaged) out.damagedConnection = std::move(db);
  };

  // Reads first, so that a file we may not write still gives its values.
  std::string verdict;
  rc = QueryFirst(db.get(), "PRAGMA quick_check", &verdict);
  if (rc != SQLITE_DONE) {
    failed(rc, "integrity check");
    return out;
  }
  if (verdict != "ok") {
    out.problem = Problem::Damaged;
    out.error = "integrity check: " + verdict;
    out.damagedConnection = std::move(db);
    return out;
  }
  bool hasTable = HasSettingsTable(db.get(), rc);
  if (rc != SQLITE_DONE) {
    failed(rc, "reading the schema");
    return out;
  }
  if (hasTable && (rc = LoadRows(db.get(), file, out.values)) != SQLITE_DONE) {
    failed(rc, "reading the settings");
    out.values.clear();  // half a table is not the player's state
    return out;
  }

  std::string mode;
  rc = QueryFirst(db.get(), "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_DONE) {
    failed(rc, "switching to WAL");
    return out;
  }
  if (mode != "wal") {
    log::Warning("Settings store {}: WAL mode is not available here (journal mode {}); writes will be slower",
                 file.string(), mode);
  }
  // Checkpoints run on a thread of their own (see WalCheckpointer), never inside a setter.
  rc = sqlite3_exec(db.get(),
                    "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=4194304",
                    nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    failed(rc, "preparing the table");
    return out;
  }
  // An existing table needs no write above, and SQLite only notices a read-only file at
  // the first page it writes: write one (the layout version) before promising durability.
  rc = sqlite3_exec(db.get(), "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    failed(rc, "trying a write");
    return out;
  }

  auto database = std::unique_ptr<SettingsDatabase>(new SettingsDatabase(std::move(db)));
  sqlite3* handle = database->m_Db.get();
  database->m_Upsert = Prepare(handle, kUpsert, rc);
  if (rc == SQLITE_OK) database->m_Delete = Prepare(handle, kDelete, rc);
  if (rc == SQLITE_OK) database->m_DeleteAll = Prepare(handle, kDeleteAll, rc);
  if (rc != SQLITE_OK) {
    out.problem = ProblemOf(rc);
    out.error = "preparing statements: " + ErrorText(handle, rc);
    if (out.problem == Problem::Damaged) out.damagedConnection = std::move(database->m_Db);
    return out;
  }
  out.database = std::move(database);
  return out;
}

namespace {

Result<SettingMap> ReadImmutable(const fs::path& file, const fs::path& named) {
  SettingMap values;
  sqlite3* raw = nullptr;
  // immutable=1: no locks, no WAL index, nothing created beside the file.
  std::string uri = FileUri(file) + "?immutable=1";
  int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (rc == SQLITE_OK) {
    bool hasTable = HasSettingsTable(db.get(), rc);
    if (rc == SQLITE_DONE && hasTable) rc = LoadRows(db.get(), named, values);
  }
  if (rc != SQLITE_DONE) return Fail(ErrorText(db.get(), rc));
  return values;
}

}  // namespace

Result<SettingMap> SettingsDatabase::ReadWithoutWriting(const fs::path& file) {
  std::error_code ec;
  fs::path wal = file.string() + "-wal";
  if (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0 || ec) return ReadImmutable(file, file);
  // The newest values may live in the write-ahead log, which SQLite reads only through a
  // WAL index beside the file: read a private copy of both instead, so nothing is written
  // next to the originals and nothing stale is passed off as the store.
  fs::path copy = fs::temp_directory_path(ec) / ("settings-read-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(std::hash<std::string>{}(file.string())));
  fs::create_directories(copy, ec);
  if (!ec) fs::copy_file(file, copy / "settings.db", fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::copy_file(wal, copy / "settings.db-wal", fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fs::remove_all(copy, ec);
    return Fail("its write-ahead log " + wal.string() + " cannot be read without writing beside it (" + ec.message() +
                "); the values in the file alone may be stale");
  }
  SettingMap values;
  Result<SettingMap> result = Fail("unread");
  {
    sqlite3* raw = nullptr;
    fs::path db = copy / "settings.db";
    int rc = sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection connection(raw);
    if (rc == SQLITE_OK) {
      bool hasTable = HasSettingsTable(connection.get(), rc);
      if (rc == SQLITE_DONE && hasTable) rc = LoadRows(connection.get(), file, values);
    }
    if (rc == SQLITE_DONE) result = std::move(values);
    else result = Fail("reading it with its write-ahead log: " + ErrorText(connection.get(), rc));
  }
  fs::remove_all(copy, ec);
  return result;
}

Result<void> SettingsDatabase::StepOnce(sqlite3_stmt* statement) {
  Result<void> result;
  int rc = sqlite3_step(statement);
  m_LastBusy = false;
  if (rc != SQLITE_DONE) {
    m_LastBusy = (rc & 0xff) == SQLITE_BUSY;
    result = Fail(ErrorText(m_Db.get(), rc));
  }
  sqlite3_reset(statement);
  // Bindings point at the caller's text (SQLITE_STATIC); drop them before it goes.
  sqlite3_clear_bindings(statement);
  return result;
}

namespace {
// An empty view may have a null data pointer, which SQLite would bind as NULL.
const char* TextOf(std::string_view text) { return text.data() ? text.data() : ""; }
}  // namespace

Result<void> SettingsDatabase::Upsert(std::string_view key, const SettingValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  if (key.size() > size_t(INT_MAX) || (text && text->size() > size_t(INT_MAX))) return Fail("value too large");
  sqlite3_stmt* s = m_Upsert.get();
  sqlite3_bind_text(s, 1, TextOf(key), int(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kStoredInt);
    sqlite3_bind_int(s, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kStoredFloat);
    sqlite3_bind_double(s, 3, double(*real));
  } else {
    sqlite3_bind_int(s, 2, kStoredText);
    sqlite3_bind_text(s, 3, TextOf(*text), int(text->size()), SQLITE_STATIC);
  }
  return StepOnce(s);
}

Result<void> SettingsDatabase::Delete(std::string_view key) {
  if (key.size() > size_t(INT_MAX)) return Fail("key too large");
  sqlite3_bind_text(m_Delete.get(), 1, TextOf(key), int(key.size()), SQLITE_STATIC);
  return StepOnce(m_Delete.get());
}

Result<void> SettingsDatabase::DeleteAll() { return StepOnce(m_DeleteAll.get()); }

Result<void> SettingsDatabase::Exec(const char* sql) {
  int rc = sqlite3_exec(m_Db.get(), sql, nullptr, nullptr, nullptr);
  m_LastBusy = rc != SQLITE_OK && (rc & 0xff) == SQLITE_BUSY;
  if (rc != SQLITE_OK) return Fail(ErrorText(m_Db.get(), rc));
  return {};
}

Result<void> SettingsDatabase::Begin() { return Exec("BEGIN IMMEDIATE"); }
Result<void> SettingsDatabase::Commit() { return Exec("COMMIT"); }
void SettingsDatabase::Rollback() {
  if (!sqlite3_get_autocommit(m_Db.get())) Exec("ROLLBACK");
}

Result<void> SettingsDatabase::CheckpointAll() {
  int rc = sqlite3_wal_checkpoint_v2(m_Db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(ErrorText(m_Db.get(), rc));
  return {};
}

}  // namespace engine
