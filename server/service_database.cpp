// Opening the service's SQLite file, its schema, and the statements of settings and reports.
#include "server/service_database.h"

#include <spdlog/spdlog.h>


namespace chatgame::server {

namespace {

// Keeps settings and start-up reports behind one SQLite connection whose prepared statements are
// reused under a mutex. Opening sets the journal mode, checks the schema version, creates the
// tables and prepares the statements, in that order, and yields an object only when these steps
// succeed. Later database calls take the mutex, borrow a statement, bind, step and let a guard
// reset it; the private helpers they use expect the lock to be held already. A setting write also
// outdates the cached settings text, and setting and report writes are announced to the background
// checkpointer if one runs.
constexpr int kBusyTimeoutMs = 5000;  // the operator's command and the service may overlap
constexpr int kSchemaVersion = 1;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS reports ("
    "  id INTEGER PRIMARY KEY,"
    "  received_at INTEGER NOT NULL,"
    "  version TEXT NOT NULL,"
    "  deviceid TEXT NOT NULL,"
    "  app TEXT NOT NULL,"
    "  platform TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS reports_by_time ON reports (received_at);";

constexpr const char* kSelectSettings = "SELECT key, value FROM settings ORDER BY key";
constexpr const char* kUpsertSetting =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteSetting = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kInsertReport =
    "INSERT INTO reports (received_at, version, deviceid, app, platform) VALUES (?1, ?2, ?3, ?4, ?5)";
// The lower bound is inclusive. Ordering by id gives reports that arrived in the same second a
// fixed order.
constexpr const char* kSelectReports =
    "SELECT id, received_at, version, deviceid, app, platform FROM reports "
    "WHERE received_at >= ?1 ORDER BY id";
// The number means something only when compared with an earlier reading on the same connection.
constexpr const char* kDataVersion = "PRAGMA data_version";

// Resets a cached statement when the caller is done with it, whichever way it leaves.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : m_Statement(statement) {}
  // Without the reset, a SELECT left half-way would keep its read snapshot open and hold back
  // checkpoints. The statement itself stays alive, since its slot in the database object owns it.
  ~StatementUse() {
    if (m_Statement) {
      sqlite3_reset(m_Statement);
      sqlite3_clear_bindings(m_Statement);
    }
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* m_Statement;
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // The explicit length keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite copy the
  // text, so the caller's string need not outlive the call. Parameters count from 1, result
  // columns from 0.
  sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its length because fetching may convert the value to UTF-8, which
  // changes the byte count. SQL NULL becomes an empty string.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

std::unique_ptr<ServiceDatabase> ServiceDatabase::Open(const std::filesystem::path& file, OpenMode mode,
                                                       std::string& error) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;  // our own mutex serialises use
  if (mode == OpenMode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  // Ownership is taken before the result is checked, because a failed open usually still returns a
  // handle that must be closed and that holds the error message.
  SqliteConnection connection(raw);
  if (rc != SQLITE_OK) {
    error = "cannot open database " + file.string() + ": " +
            (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  std::unique_ptr<ServiceDatabase> database(new ServiceDatabase(std::move(connection), file));

  // WAL: readers (the service) never wait for the operator's writes, nor the other way.
  // synchronous=NORMAL: a commit costs no fsync; a power cut may lose the last reports.
  sqlite3_stmt* pragma = nullptr;
  std::string journal;
  if (sqlite3_prepare_v2(raw, "PRAGMA journal_mode=WAL", -1, &pragma, nullptr) == SQLITE_OK) {
    SqliteStatement statement(pragma);
    if (sqlite3_step(pragma) == SQLITE_ROW) journal = ColumnText(pragma, 0);
  }
  bool inMemory = file == ":memory:";
  if (journal != "wal" && !(inMemory && journal == "memory")) {
    error = "cannot use database " + file.string() + ": " +
            (journal.empty() ? database->ErrorText(sqlite3_errcode(raw)) : "journal mode " + journal + ", not WAL");
    return nullptr;
  }
  if (!database->Execute("PRAGMA synchronous=NORMAL", error)) return nullptr;

  // Refuse a file written by a newer service rather than guessing at its tables.
  int version = 0;
  // A new file reports 0, which passes the check below and is then stamped with the current
  // version.
  if (sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &pragma, nullptr) == SQLITE_OK) {
    SqliteStatement statement(pragma);
    if (sqlite3_step(pragma) == SQLITE_ROW) version = sqlite3_column_int(pragma, 0);
  }
  if (version > kSchemaVersion) {
    error = "database " + file.string() + " has schema version " + std::to_string(version) +
            ", newer than this service's " + std::to_string(kSchemaVersion);
    return nullptr;
  }
  // Every statement in the schema says IF NOT EXISTS, so running it at each open leaves existing
  // tables alone. The version is stamped only after the tables are there.
  if (!database->Execute(kSchema, error) ||
      !database->Execute(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), error)) {
    error = "cannot set up database " + file.string() + ": " + error;
    return nullptr;
  }
  // A table of ours with other columns (a stray or damaged file) fails here, not mid-request.
  for (auto [slot, sql] : {std::pair{&database->m_SelectSettings, kSelectSettings},
                           std::pair{&database->m_UpsertSetting, kUpsertSetting},
                           std::pair{&database->m_DeleteSetting, kDeleteSetting},
                           std::pair{&database->m_InsertReport, kInsertReport},
                           std::pair{&database->m_SelectReports, kSelectReports},
                           std::pair{&database->m_DataVersion, kDataVersion}}) {
    // For example, an old reports table without a platform column survives the CREATE above, but
    // preparing the insert fails.
    if (!database->Statement(*slot, sql, error)) {
      error = "database " + file.string() + " is not a chatgame-server database: " + error;
      return nullptr;
    }
  }
  return database;
}

ServiceDatabase::ServiceDatabase(SqliteConnection connection, std::filesystem::path file)
    : m_Connection(std::move(connection)), m_File(std::move(file)) {}

ServiceDatabase::~ServiceDatabase() {
  // Joins the background thread, so its own connection is closed before this one.
  m_Checkpointer.reset();
  // Statements go before the connection they belong to.
  m_SelectSettings.reset();
  m_UpsertSetting.reset();
  m_DeleteSetting.reset();
  m_InsertReport.reset();
  m_SelectReports.reset();
  m_DataVersion.reset();
}

// Pairs the connection's latest message with the general text for the code. Call it straight after
// the failure, before another call on the connection replaces the message.
std::string ServiceDatabase::ErrorText(int code) const {
  std::string text = sqlite3_errmsg(m_Connection.get());
  return text + " (" + sqlite3_errstr(code) + ")";
}

bool ServiceDatabase::Execute(const char* sql, std::string& error) {
  char* message = nullptr;
  // sqlite3_exec runs all statements in the string, which the schema needs, and drops any result
  // rows. The message it allocates must be released with sqlite3_free.
  int rc = sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }
  return true;
}

// Returns a borrowed pointer: the slot keeps ownership, and later calls with a filled slot ignore
// the SQL. Callers hold m_Mutex, except Open, whose object is not shared yet.
sqlite3_stmt* ServiceDatabase::Statement(SqliteStatement& slot, const char* sql, std::string& error) {
  if (!slot) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(m_Connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK) {
      error = ErrorText(rc);
      return nullptr;
    }
    slot.reset(raw);
  }
  return slot.get();
}

std::optional<int64_t> ServiceDatabase::DataVersion(std::string& error) {
  sqlite3_stmt* statement = Statement(m_DataVersion, kDataVersion, error);
  if (!statement) return std::nullopt;
  StatementUse use(statement);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW) {
    error = ErrorText(rc);
    return std::nullopt;
  }
  return sqlite3_column_int64(statement, 0);
}

std::optional<nlohmann::json> ServiceDatabase::LoadSettings(std::string& error) {
  sqlite3_stmt* statement = Statement(m_SelectSettings, kSelectSettings, error);
  if (!statement) return std::nullopt;
  StatementUse use(statement);
  nlohmann::json settings = nlohmann::json::object();
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key = ColumnText(statement, 0);
    std::string text = ColumnText(statement, 1);
    // A row edited by hand into something that is not JSON is left out, not served broken.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
      spdlog::error("Setting \"{}\" skipped: its stored value is not JSON", key);
      continue;
    }
    settings[key] = std::move(value);
  }
  // An error part-way discards the rows already read, so callers never take a partial object for
  // the full settings.
  if (rc != SQLITE_DONE) {
    error = ErrorText(rc);
    return std::nullopt;
  }
  return settings;
}

std::optional<std::string> ServiceDatabase::SettingsText(std::string& error) {
  std::lock_guard lock(m_Mutex);
  // The version is read before the rows. If another connection commits in between, the text is
  // newer than the version noted with it, and the next call merely rebuilds; in the reverse order,
  // old text could be kept under the new version.
  std::optional<int64_t> version = DataVersion(error);
  if (!version) return std::nullopt;
  // Both counters must match: after one SetSetting here data_version stays put, but the local
  // count goes from 0 to 1 and forces a rebuild. Reports added here move neither.
  if (m_CachedSettingsText && *version == m_CachedDataVersion && m_LocalSettingsWrites == m_CachedLocalSettingsWrites)
    return m_CachedSettingsText;
  std::optional<nlohmann::json> settings = LoadSettings(error);
  if (!settings) return std::nullopt;
  // Text that is not UTF-8 can only come from a hand-edited file; it is replaced, not thrown.
  m_CachedSettingsText = settings->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  m_CachedDataVersion = *version;
  m_CachedLocalSettingsWrites = m_LocalSettingsWrites;
  return m_CachedSettingsText;
}

std::optional<nlohmann::json> ServiceDatabase::Settings(std::string& error) {
  // The mutex is not recursive, which is why SettingsText calls LoadSettings and not this method.
  std::lock_guard lock(m_Mutex);
  return LoadSettings(error);
}

bool ServiceDatabase::SetSetting(const std::string& key, const nlohmann::json& value, std::string& error) {
  std::string text;
  try {
    // Serialised before locking, so a value that cannot be written fails without touching the
    // database or holding up other threads.
    text = value.dump();
  } catch (const nlohmann::json::exception& e) {  // text that is not UTF-8
    error = e.what();
    return false;
  }
  std::lock_guard lock(m_Mutex);
  sqlite3_stmt* statement = Statement(m_UpsertSetting, kUpsertSetting, error);
  if (!statement) return false;
  StatementUse use(statement);
  BindText(statement, 1, key);
  BindText(statement, 2, text);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    error = ErrorText(rc);
    return false;
  }
  // Counted only after the step has succeeded; otherwise SettingsText would go on serving the old
  // text after this write.
  ++m_LocalSettingsWrites;
  if (m_Checkpointer) m_Checkpointer->NoteWrite();
  return true;
}

bool ServiceDatabase::RemoveSetting(const std::string& key, std::string& error) {
  // False means either failure or no such key, and only the error text tells them apart, so a
  // leftover message must go.
  error.clear();
  std::lock_guard lock(m_Mutex);
  sqlite3_stmt* statement = Statement(m_DeleteSetting, kDeleteSetting, error);
  if (!statement) return false;
  StatementUse use(statement);
  BindText(statement, 1, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    error = ErrorText(rc);
    return false;
  }
  ++m_LocalSettingsWrites;
  if (m_Checkpointer) m_Checkpointer->NoteWrite();
  // Read while the lock is held, because the count belongs to the connection's latest write. The
  // key is the primary key, so it is 0 or 1.
  return sqlite3_changes(m_Connection.get()) > 0;
}

bool ServiceDatabase::AddReport(const StartupReport& report, int64_t receivedAt, std::string& error) {
  std::lock_guard lock(m_Mutex);
  sqlite3_stmt* statement = Statement(m_InsertReport, kInsertReport, error);
  if (!statement) return false;
  StatementUse use(statement);
  sqlite3_bind_int64(statement, 1, receivedAt);
  BindText(statement, 2, report.version);
  BindText(statement, 3, report.deviceid);
  BindText(statement, 4, report.app);
  BindText(statement, 5, report.platform);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    error = ErrorText(rc);
    return false;
  }
  if (m_Checkpointer) m_Checkpointer->NoteWrite();
  return true;
}

std::optional<std::vector<StoredReport>> ServiceDatabase::ReportsSince(int64_t since, std::string& error) {
  std::lock_guard lock(m_Mutex);
  sqlite3_stmt* statement = Statement(m_SelectReports, kSelectReports, error);
  if (!statement) return std::nullopt;
  StatementUse use(statement);
  sqlite3_bind_int64(statement, 1, since);
  std::vector<StoredReport> reports;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    StoredReport stored;
    stored.id = sqlite3_column_int64(statement, 0);
    stored.receivedAt = sqlite3_column_int64(statement, 1);
    // The columns are copied into strings here because SQLite's pointers end with the next step.
    // No matching rows gives an empty vector, not nullopt.
    stored.report = {ColumnText(statement, 2), ColumnText(statement, 3), ColumnText(statement, 4),
                     ColumnText(statement, 5)};
    reports.push_back(std::move(stored));
  }
  if (rc != SQLITE_DONE) {
    error = ErrorText(rc);
    return std::nullopt;
  }
  return reports;
}

bool ServiceDatabase::CheckpointInBackground(WalCheckpointer::Options options, std::string& error) {
  std::lock_guard lock(m_Mutex);
  // A second call keeps the running checkpointer and its first options. An in-memory database has
  // no WAL file, and another connection could not reach it.
  if (m_Checkpointer || m_File == ":memory:") return true;
  // Stops commits on this connection from checkpointing by themselves; if that fails, no thread is
  // started.
  if (!Execute("PRAGMA wal_autocheckpoint=0", error)) return false;
  m_Checkpointer = std::make_unique<WalCheckpointer>(m_File, options);
  return true;
}

std::string ServiceDatabase::IntegrityCheck() {
  std::lock_guard lock(m_Mutex);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(m_Connection.get(), "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(m_Connection.get());
  SqliteStatement statement(raw);
  // Only the first result row is read, and the mutex is held for the whole scan, so other calls on
  // this object wait.
  if (sqlite3_step(raw) != SQLITE_ROW) return sqlite3_errmsg(m_Connection.get());
  return ColumnText(raw, 0);
}

}  // namespace chatgame::server
