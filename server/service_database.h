// The web service's SQLite file: the remote settings (one row per key, the value as JSON
// text) and the start-up reports. Shared by the running service and the operator command
// line, each with its own connection; WAL lets them work side by side, so a setting
// changed by the operator is served on the next request. Every outside value is bound as a
// parameter: no SQL text is ever built from input.
#pragma once

#include "server/sqlite_handles.h"
#include "server/wal_checkpointer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace chatgame::server {

// The four fields of a start-up report, as the game posts them.
struct StartupReport {
  std::string version;
  std::string deviceid;
  std::string app;
  std::string platform;
};

struct StoredReport {
  int64_t id = 0;
  int64_t receivedAt = 0;  // Unix seconds, UTC
  StartupReport report;
};

class ServiceDatabase {
 public:
  enum class OpenMode { CreateIfMissing, ExistingOnly };

  // Opens (or creates) the file and its tables; null with `error` set when it cannot.
  // ":memory:" gives a private in-memory database (tests, fuzzing).
  static std::unique_ptr<ServiceDatabase> Open(const std::filesystem::path& file, OpenMode mode,
                                               std::string& error);
  ~ServiceDatabase();
  ServiceDatabase(const ServiceDatabase&) = delete;
  ServiceDatabase& operator=(const ServiceDatabase&) = delete;

  // ---- remote settings ----
  // The settings file as served: a compact JSON object. Rebuilt only when the stored
  // settings changed (here or through another connection). Nullopt when storage fails.
  std::optional<std::string> SettingsText(std::string& error);
  std::optional<nlohmann::json> Settings(std::string& error);
  bool SetSetting(const std::string& key, const nlohmann::json& value, std::string& error);
  // False with an empty `error` when there was no such key.
  bool RemoveSetting(const std::string& key, std::string& error);

  // ---- start-up reports ----
  bool AddReport(const StartupReport& report, int64_t receivedAt, std::string& error);
  std::optional<std::vector<StoredReport>> ReportsSince(int64_t since, std::string& error);

  // "ok" when SQLite finds the file sound; otherwise its first complaint.
  std::string IntegrityCheck();

  // For the long-running service: checkpoints move to a thread of their own, off the
  // requests' path. (Short operator commands keep SQLite's own.)
  bool CheckpointInBackground(WalCheckpointer::Options options, std::string& error);
  const WalCheckpointer* checkpointer() const { return m_Checkpointer.get(); }

 private:
  ServiceDatabase(SqliteConnection connection, std::filesystem::path file);
  sqlite3_stmt* Statement(SqliteStatement& slot, const char* sql, std::string& error);
  std::string ErrorText(int code) const;
  bool Execute(const char* sql, std::string& error);
  std::optional<int64_t> DataVersion(std::string& error);
  std::optional<nlohmann::json> LoadSettings(std::string& error);

  std::mutex m_Mutex;  // one connection, used by every request thread in turn
  SqliteConnection m_Connection;
  std::filesystem::path m_File;
  SqliteStatement m_SelectSettings, m_UpsertSetting, m_DeleteSetting, m_InsertReport, m_SelectReports,
      m_DataVersion;
  // The served text and what it was built from: data_version moves on other connections'
  // commits, m_LocalSettingsWrites on this one's.
  std::optional<std::string> m_CachedSettingsText;
  int64_t m_CachedDataVersion = -1;
  int64_t m_LocalSettingsWrites = 0;
  int64_t m_CachedLocalSettingsWrites = -1;
  std::unique_ptr<WalCheckpointer> m_Checkpointer;  // stops before the connection closes
};

}  // namespace chatgame::server
